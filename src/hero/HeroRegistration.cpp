/*
 * Binds each hero component type to the string key under which the registry knows it.
 */
#include "hero/HeroRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"
#include "hero/HeroSwim.h"
#include "hero/JoystickGetAxis.h"
#include "hero/TrailFX.h"

namespace kurokumo {

// The keys are independent of the C++ names: renaming a class leaves its key alone, while changing
// a key breaks content that uses the old one.
void RegisterHeroComponents(engine::ComponentRegistry& registry) {
    registry.Register<HeroMotor>("HeroMotor");
    registry.Register<HeroClimb>("HeroClimb");
    registry.Register<HeroSwim>("HeroSwim");
    registry.Register<HeroPhysic>("HeroPhysic");
    registry.Register<HeroAnim>("HeroAnim");
    registry.Register<TrailFX>("TrailFX");
    // Its two axes are class-wide values, not scene fields.
    registry.Register<JoystickGetAxis>("JoystickGetAxis");
}

}  // namespace kurokumo
