#pragma once
// The hero's per-frame clip choices on foot, on a beam, sneaking, swimming, in the air, landing and
// rolling. They only choose clips from the hero's velocity, facing and input; the motor moves him.
#include <string_view>

#include "engine/core/Math.h"

namespace kurokumo {

class HeroAnim;

class LocomotionMotions {
public:
    // The clips of one way of standing, turning on the spot, walking and running.
    struct Gait {
        std::string_view idle;
        float idleFade;  // s
        std::string_view turnLeft;
        std::string_view turnRight;
        float turnFade;  // s
        std::string_view walk;
        float walkFade;  // s
        std::string_view run;  // empty: the gait has no run clip
        float runFade;         // s
        float forwardSpeed;    // factor on the walk and run clips' time
        float backwardSpeed;   // the same when moving more backwards than backwardsAngle
        bool fasterAtSprint;   // the run clip plays at sprintClipSpeed from the hero's sprint speed
    };
    static constexpr float sprintClipSpeed = 1.5f;  // factor on the run clip's time

    explicit LocomotionMotions(HeroAnim& anim) : anim_(anim) {}

    void Movement();
    void Sneak();
    void BalanceMovement();
    void SwimMovement();
    void JumpOff();
    void FreeFall();
    void Dash();
    void EvadeMotions();

    // Stands, turns or walks with `gait`; moving more than `backwardsAngle` degrees away from the
    // facing plays the walk and run clips backwards.
    void StandTurnWalk(const Gait& gait, float backwardsAngle);
    // The stop clip after W was released at speed; false when it does not play this frame.
    bool StopMotion(std::string_view clip, bool& playing);

private:
    HeroAnim& anim_;
};

}  // namespace kurokumo
