#pragma once
// The hero's animation state machine. For now it carries only the events it raises towards the
// motor and the sword trails; the states, handlers and clip choices come in the next change.
#include "engine/core/Component.h"
#include "hero/HeroTypes.h"

namespace kurokumo {

class HeroAnim : public engine::Component {
public:
    using ClimbState = HeroAnimClimbState;

    MotionSendSpeedDelegate doSpeedDel;
    EvadeSwitchDelegate doSwitchDel;
    MeleeDelegate doMeleeDel;
};

}  // namespace kurokumo
