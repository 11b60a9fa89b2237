#include "hero/HeroSwim.h"

#include "engine/core/GameObject.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"

namespace kurokumo {

void HeroSwim::Start() {
    hMove = GetComponent<HeroMotor>();
    hPhys = GetComponent<HeroPhysic>();
    hClimb = GetComponent<HeroClimb>();
    for (engine::Transform* bone : transform().Descendants()) {
        if (bone->gameObject().activeInHierarchy() && bone->gameObject().name() == "root") rootB = bone;
    }
}

}  // namespace kurokumo
