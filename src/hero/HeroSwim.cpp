#include "hero/HeroSwim.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"

namespace kurokumo {

void HeroSwim::Describe(engine::FieldList<HeroSwim>& fields) {
    fields.field("canSwim", &HeroSwim::canSwim)
        .field("swimSpeed", &HeroSwim::swimSpeed)
        .field("rotationSpeed", &HeroSwim::rotationSpeed)
        .field("waterDrag", &HeroSwim::waterDrag)
        .field("offsetToSurf", &HeroSwim::offsetToSurf)
        .field("liftVector", &HeroSwim::liftVector);
}

void HeroSwim::Start() {
    hMove = gameObject().GetComponent<HeroMotor>();
    hPhys = gameObject().GetComponent<HeroPhysic>();
    hClimb = gameObject().GetComponent<HeroClimb>();
    for (engine::Transform* bone : transform().Descendants()) {
        if (bone->gameObject().activeInHierarchy() && bone->gameObject().name() == "root") rootB = bone;
    }
}

}  // namespace kurokumo
