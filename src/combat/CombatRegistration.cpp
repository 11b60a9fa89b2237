/*
 * Ties each combat component type to the string the registry knows it by, so a scene file must use
 * exactly these spellings.
 */
#include "combat/CombatRegistration.h"

#include "combat/PracticeDummy.h"
#include "combat/StrikingLimb.h"
#include "combat/SwordCollision.h"
#include "engine/content/ComponentRegistry.h"

namespace kurokumo {

void RegisterCombatComponents(engine::ComponentRegistry& registry) {
    registry.Register<SwordCollision>("SwordCollision");
    registry.Register<PracticeDummy>("PracticeDummy");
    registry.Register<StrikingLimb>("StrikingLimb");
}

}  // namespace kurokumo
