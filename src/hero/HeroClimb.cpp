#include "hero/HeroClimb.h"

#include "engine/content/FieldList.h"
#include "engine/core/Scene.h"
#include "hero/HeroMotor.h"
#include "hero/HeroSwim.h"

namespace kurokumo {

void HeroClimb::Describe(engine::FieldList<HeroClimb>& fields) {
    fields.field("canClimb", &HeroClimb::canClimb)
        .field("climbLayers", &HeroClimb::climbLayers)
        .field("climbSpeed", &HeroClimb::climbSpeed)
        .field("checkRadius", &HeroClimb::checkRadius)
        .field("checkDistance", &HeroClimb::checkDistance)
        .field("offsetToWall", &HeroClimb::offsetToWall)
        .field("heightOffsetToEdge", &HeroClimb::heightOffsetToEdge)
        .field("smoothDistanceSpeed", &HeroClimb::smoothDistanceSpeed)
        .field("cornerSideOffset", &HeroClimb::cornerSideOffset)
        .field("edgeSpeed", &HeroClimb::edgeSpeed);
}

void HeroClimb::Start() {
    hMove = gameObject().GetComponent<HeroMotor>();
    hSwim = gameObject().GetComponent<HeroSwim>();
    obj = scene().FindWithTag("1");
}

}  // namespace kurokumo
