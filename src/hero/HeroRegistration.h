#pragma once
// Makes the hero's components known to content files by their class names.
namespace engine {
class ComponentRegistry;
}

namespace kurokumo {

void RegisterHeroComponents(engine::ComponentRegistry& registry);

}  // namespace kurokumo
