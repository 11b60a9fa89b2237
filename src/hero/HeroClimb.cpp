#include "hero/HeroClimb.h"

#include "engine/core/Scene.h"
#include "hero/HeroMotor.h"
#include "hero/HeroSwim.h"

namespace kurokumo {

void HeroClimb::Start() {
    hMove = gameObject().GetComponent<HeroMotor>();
    hSwim = gameObject().GetComponent<HeroSwim>();
    obj = scene().FindWithTag("1");
}

}  // namespace kurokumo
