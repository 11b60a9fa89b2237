#pragma once
// Makes the level components known to content files by their class names.
namespace engine {
class ComponentRegistry;
}

namespace kurokumo {

void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace kurokumo
