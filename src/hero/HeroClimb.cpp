#include "hero/HeroClimb.h"

#include "engine/core/Scene.h"
#include "hero/HeroMotor.h"
#include "hero/HeroSwim.h"

namespace kurokumo {

void HeroClimb::Start() {
    hMove = GetComponent<HeroMotor>();
    hSwim = GetComponent<HeroSwim>();
    obj = scene().FindWithTag("1");
}

}  // namespace kurokumo
