#include "hero/LocomotionMotions.h"

#include <cmath>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "hero/HeroAnim.h"

namespace kurokumo {

namespace names = engine::input_names;
using engine::KeyCode;
using engine::Vec3;

namespace {

constexpr float kFacingTolerance = 1.0f;   // degrees of turn that still count as standing still
constexpr float kBackwardsAngle = 91.0f;   // degrees of travel from the facing that count as backwards
constexpr float kPushedBackwardsAngle = 140.0f;  // the same while the stick is not pulled back
constexpr float kStopEndMargin = 0.01f;    // s before the stop clip's end at which it is done
constexpr float kStopRushSpeed = 100.0f;   // factor on the stop clip's time while W is held again
constexpr float kRollEndMargin = 0.1f;     // s before a roll clip's end at which the roll is over
constexpr float kImpactRollEndMargin = 0.1f;  // s before the landing clip's end that a roll impact keeps

constexpr LocomotionMotions::Gait kOnFoot{"idle", 0.4f, "turn_L", "turn_R", 0.4f, "walk", 0.4f,
                                          "jogging", 0.4f, 1.05f, -1.05f, true};
constexpr LocomotionMotions::Gait kSneaking{"sneak_idle", 0.3f, "sneak_turn_L", "sneak_turn_R", 0.4f,
                                            "sneak", 0.3f, {}, 0.0f, 1.0f, -1.0f, false};
constexpr LocomotionMotions::Gait kOnBeam{"balance_idle", 0.2f, "balance_turn_L", "balance_turn_R", 0.4f,
                                          "balance_walk", 0.6f, "balance_jogging", 0.3f, 1.0f, -1.0f, false};

// Turns `from` towards `to` by `t` of the angle between them (both of unit length).
Vec3 SlerpDirection(const Vec3& from, const Vec3& to, float t) {
    const float angle = engine::Angle(from, to);
    if (angle < 1e-4f) return to;
    Vec3 axis = glm::cross(from, to);
    if (glm::length(axis) < 1e-6f) axis = engine::kUp;  // opposite directions: any perpendicular
    return engine::AngleAxis(angle * engine::Clamp01(t), glm::normalize(axis)) * from;
}

void SetSpeed(engine::ClipPlayer& player, std::string_view clip, float speed) {
    if (engine::AnimationState* state = player[clip]) state->speed = speed;
}

// The clip's time has come within `margin` seconds of its end.
bool NearEnd(const engine::ClipPlayer& player, std::string_view clip, float margin) {
    const engine::AnimationState* state = player[clip];
    return state && state->time >= state->length() - margin;
}

}  // namespace

void LocomotionMotions::StandTurnWalk(const Gait& gait, float backwardsAngle) {
    engine::ClipPlayer& clips = *anim_.a;
    const engine::Transform& hero = *anim_.hero;
    const Vec3 v = anim_.XZVelo();
    const float speed = glm::length(v);
    if (speed < anim_.walkSpeed) {
        if (engine::Angle(anim_.lastRootForward, hero.forward()) <= kFacingTolerance) {
            clips.CrossFade(gait.idle, gait.idleFade);
            return;
        }
        const float look = anim_.input().GetAxis(names::kMouseX);
        if (look < 0.0f) clips.CrossFade(gait.turnLeft, gait.turnFade);
        if (look > 0.0f) clips.CrossFade(gait.turnRight, gait.turnFade);
        anim_.lastRootForward =
            SlerpDirection(anim_.lastRootForward, hero.forward(), anim_.time().deltaTime * anim_.shuffleSpeed);
        return;
    }
    const bool backwards = engine::Angle(hero.forward(), v) > backwardsAngle;
    const float clipSpeed = backwards ? gait.backwardSpeed : gait.forwardSpeed;
    SetSpeed(clips, gait.walk, clipSpeed);
    if (!gait.run.empty()) SetSpeed(clips, gait.run, clipSpeed);
    if (gait.fasterAtSprint && speed >= anim_.sprintSpeed) SetSpeed(clips, gait.run, sprintClipSpeed);
    clips.CrossFade(gait.walk, gait.walkFade);
    if (!gait.run.empty() && speed >= anim_.runSpeed) clips.CrossFade(gait.run, gait.runFade);
    anim_.lastRootForward = hero.forward();
}

bool LocomotionMotions::StopMotion(std::string_view clip, bool& playing) {
    const engine::Input& in = anim_.input();
    if (in.GetKeyUp(KeyCode::W)) {
        playing = glm::length(anim_.XZVelo()) > anim_.runSpeed * anim_.stopMotionModifier;
        return true;
    }
    if (!playing || in.GetAxis(names::kHorizontal) != 0.0f) return false;
    engine::ClipPlayer& clips = *anim_.a;
    clips.CrossFade(clip, 0.3f);
    playing = !NearEnd(clips, clip, kStopEndMargin);
    // Pressing W again runs the rest of the stop at once.
    SetSpeed(clips, clip, in.GetKey(KeyCode::W) ? kStopRushSpeed : 1.0f);
    return true;
}

void LocomotionMotions::Movement() {
    if (anim_.attackState == AttackState::None && anim_.evadeState == EvadeState::None &&
        !StopMotion("stop", anim_.stopMotion)) {
        const bool pulledBack = anim_.input().GetAxis(names::kVertical) < 0.0f;
        StandTurnWalk(kOnFoot, pulledBack ? kBackwardsAngle : kPushedBackwardsAngle);
    }
    if (anim_.aC.empty()) return;
    anim_.combat.UnarmedLogic();
    anim_.combat.UnarmedAttacks();
}

void LocomotionMotions::Sneak() { StandTurnWalk(kSneaking, kBackwardsAngle); }

void LocomotionMotions::BalanceMovement() {
    if (anim_.attackState == AttackState::None && anim_.evadeState == EvadeState::None) {
        StandTurnWalk(kOnBeam, kBackwardsAngle);
    }
}

void LocomotionMotions::SwimMovement() {
    const engine::Input& in = anim_.input();
    const float horizontal = in.GetAxis(names::kHorizontal);
    const float vertical = in.GetAxis(names::kVertical);
    engine::ClipPlayer& clips = *anim_.a;
    if (horizontal == 0.0f && vertical == 0.0f) {
        clips.CrossFade("swim", 0.5f);
    } else if (vertical != 0.0f) {
        clips.CrossFade(vertical > 0.0f ? "swim_forwards" : "swim_backwards", 0.5f);
    } else {
        clips.CrossFade(horizontal < 0.0f ? "swim_left" : "swim_right", 0.5f);
    }
    // An evade that was under way when the hero reached the water ends here.
    if (anim_.evadeState != EvadeState::None) anim_.ClearEvade();
}

void LocomotionMotions::JumpOff() {
    if (anim_.input().GetKey(KeyCode::LeftShift)) anim_.inSprintJump = true;
    const std::string_view clip = anim_.inSprintJump ? "jump2" : "jump";
    if (!anim_.a->IsPlaying(clip)) anim_.a->CrossFade(clip, 0.2f);
}

void LocomotionMotions::FreeFall() { anim_.a->CrossFade("fall", 0.4f); }

void LocomotionMotions::Dash() {
    engine::ClipPlayer& clips = *anim_.a;
    anim_.impactRoll = clips.IsPlaying("roll_impact") && !NearEnd(clips, anim_.impactM, kImpactRollEndMargin);
    clips.CrossFade(anim_.impactM, 0.3f);
}

void LocomotionMotions::EvadeMotions() {
    engine::ClipPlayer& clips = *anim_.a;
    const auto roll = [&](std::string_view clip, float fade) {
        clips.CrossFade(clip, fade);
        anim_.aC = clip;
    };
    switch (anim_.evadeState) {
        case EvadeState::Forward:
            if (anim_.grounded()) {
                roll("roll", 0.2f);
            } else if (!clips.IsPlaying("roll")) {
                // In the air the last roll or attack clip stays the one that ends the evade.
                clips.CrossFade("cliff_jump", 0.4f);
            }
            break;
        case EvadeState::Backward: roll("roll_back", 0.1f); break;
        case EvadeState::Left: roll("roll_side_L", 0.2f); break;
        case EvadeState::Right: roll("roll_side_R", 0.1f); break;
        case EvadeState::None: return;
    }
    if (NearEnd(clips, anim_.aC, kRollEndMargin)) anim_.ClearEvade();
}

}  // namespace kurokumo
