#include "game/GameRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "game/LevelBounds.h"

namespace kurokumo {

void RegisterGameComponents(engine::ComponentRegistry& registry) { registry.Register<LevelBounds>("LevelBounds"); }

}  // namespace kurokumo
