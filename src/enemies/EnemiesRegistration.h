#pragma once
// Makes the enemy components known to content files by their class names.
namespace engine {
class ComponentRegistry;
}

namespace kurokumo {

void RegisterEnemyComponents(engine::ComponentRegistry& registry);

}  // namespace kurokumo
