#pragma once
// Makes the combat components known to scene files.
namespace engine {
class ComponentRegistry;
}

namespace kurokumo {

void RegisterCombatComponents(engine::ComponentRegistry& registry);

}  // namespace kurokumo
