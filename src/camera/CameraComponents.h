#pragma once
// Makes the camera components known to content files by their class names.
namespace engine {
class ComponentRegistry;
}

namespace kurokumo {

void RegisterCameraComponents(engine::ComponentRegistry& registry);

}  // namespace kurokumo
