/*
 * Registers each concrete enemy type by name; the base they share, EnemyNinja, is abstract and so
 * has no entry.
 */
#include "enemies/EnemiesRegistration.h"

#include "enemies/FollowHero.h"
#include "enemies/NewNinja.h"
#include "enemies/NinjaAI.h"
#include "engine/content/ComponentRegistry.h"

namespace kurokumo {

void RegisterEnemyComponents(engine::ComponentRegistry& registry) {
    registry.Register<NinjaAI>("NinjaAI");
    registry.Register<NewNinja>("NewNinja");
    registry.Register<FollowHero>("FollowHero");
}

}  // namespace kurokumo
