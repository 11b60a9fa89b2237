#include "game/GameRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "game/Fire.h"
#include "game/GameManager.h"
#include "game/LevelBounds.h"
#include "game/LevelGoal.h"
#include "game/LevelManager.h"
#include "game/Player.h"
#include "game/PlayerHit.h"
#include "game/triggerZombie.h"

namespace kurokumo {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
    registry.Register<LevelBounds>("LevelBounds");
    registry.Register<Player>("Player");
    registry.Register<PlayerHit>("PlayerHit");
    registry.Register<triggerZombie>("triggerZombie");
    registry.Register<Fire>("Fire");
    registry.Register<GameManager>("GameManager");
    registry.Register<LevelGoal>("LevelGoal");
    registry.Register<LevelManager>("LevelManager");
}

}  // namespace kurokumo
