#pragma once
// Makes the render components known to content files by their class names, with meshes named by
// primitive shape ("Box", "Sphere", "Capsule", "Cylinder", "Plane") and particle emitters by look
// ("Dust", "Splash", "Ripple", "Blood").
namespace engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
