#include "game/GameRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "game/LevelBounds.h"
#include "game/UnstuckButton.h"

namespace kurokumo {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register<LevelBounds>("LevelBounds");
    registry.Register<UnstuckButton>("UnstuckButton");
}

}  // namespace kurokumo
