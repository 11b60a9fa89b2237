#pragma once
// Makes the physics components known to content files by their class names.
namespace engine {

class ComponentRegistry;

void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace engine
