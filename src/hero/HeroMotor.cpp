/*
 * Splits the hero's movement between two callbacks. The frame update turns him, spots double taps
 * and picks a mode, while the physics step casts the ground ray and then evades, pushes or only
 * sets the drag. They share moveState, isDoubleTap and the cooldown flags, so a choice made in a
 * frame takes effect in the next physics step. An evade starts here but ends from outside: the
 * animation's switch event clears isDoubleTap and a short cooldown then restores the normal mode.
 * Climb and ragdoll events reset the mode through a common handler.
 */
#include "hero/HeroMotor.h"

#include "engine/content/FieldList.h"
#include "engine/content/StillHolds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/input/LookTurn.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HandlerOf.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroPhysic.h"

namespace kurokumo {

namespace names = engine::input_names;
using engine::KeyCode;
using engine::Vec3;

namespace {
// Ground that falls away ahead by more than 22 degrees meets the forward axis below this angle.
constexpr float kDownhillNormalAngle = 68.0f;  // degrees

// The match is exact, and both the climb's and the ragdoll's texts are tested here. Others, such
// as the ragdoll's "Start" or "Land", leave the mode alone.
bool IsLeavingClimbOrRagdoll(const std::string& text) {
    return text == "End" || text == "None" || text == "Edge" || text == "Ledge";
}
}  // namespace

// Lists tuning values only; running state such as canMove, moveState and grounded is left out.
void HeroMotor::Describe(engine::FieldList<HeroMotor>& fields) {
    fields.field("canStopFast", &HeroMotor::canStopFast)
        .field("groundLayers", &HeroMotor::groundLayers)
        .field("speed", &HeroMotor::speed)
        .field("sideSpeed", &HeroMotor::sideSpeed)
        .field("walkSpeed", &HeroMotor::walkSpeed)
        .field("sprintSpeed", &HeroMotor::sprintSpeed)
        .field("mouseRotSpeed", &HeroMotor::mouseRotSpeed)
        .field("jumpPower", &HeroMotor::jumpPower)
        .field("groundDrag", &HeroMotor::groundDrag)
        .field("airDrag", &HeroMotor::airDrag)
        .field("groundedOffsetRay", &HeroMotor::groundedOffsetRay)
        .field("tapSpeed", &HeroMotor::tapSpeed);
}

void HeroMotor::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
    // Without a body the component turns itself off before it subscribes to anything, so no
    // handler runs on a half-started motor. The other components are optional.
    if (!rb) {
        engine::Log::Error("HeroMotor on '" + gameObject().name() + "' needs a Rigidbody on the same object");
        SetEnabled(false);
        return;
    }
    rb->freezeRotation = true;
    hClimb = gameObject().GetComponent<HeroClimb>();
    hMotion = gameObject().GetComponent<HeroAnim>();
    hPhys = gameObject().GetComponent<HeroPhysic>();
    if (hMotion) {
        hMotion->doSpeedDel += HandlerOf(*this, &HeroMotor::DoSetSpeed);
        hMotion->doSwitchDel += HandlerOf(*this, &HeroMotor::DoSwitch);
    }
    if (hPhys) hPhys->doPhysDel += HandlerOf(*this, &HeroMotor::DoReset);
    if (hClimb) hClimb->doClimbDel += HandlerOf(*this, &HeroMotor::DoReset);
}

engine::Input& HeroMotor::input() const {
    return engine().Service<engine::Input>();
}

// The speed holds for one physics step: FixedUpdate clears getsSpeed at its end, so a lasting
// override has to be set again before each step.
void HeroMotor::DoSetSpeed(float f) {
    curSpeed = f;
    getsSpeed = true;
}

// isAfterTap stays false through the cooldown, which keeps PushAlongGround from stopping the hero
// dead as he comes out of the roll.
void HeroMotor::DoSwitch(bool b) {
    isDoubleTap = b;
    isAfterTap = false;
    StartCoroutine(DTapCoolDown(tapCoolDown));
}

void HeroMotor::DoReset(const std::string& s) {
    if (IsLeavingClimbOrRagdoll(s)) moveState = MoveState::Normal;
}

void HeroMotor::Update() {
    if (!engine::StillHolds(*this, {{"its Rigidbody", rb}})) return;
    if (!canMove || isDoubleTap) return;
    const engine::Input& in = input();
    // Holding LeftShift blocks turning and evades, but not the mode keys below, since LeftShift is
    // one itself.
    if (!in.GetKey(KeyCode::LeftShift)) {
        Turn(in.GetAxis(names::kMouseX));
        DoubleTap();
    }
    // A roll that began in this frame is under way: a mode key now would take the animation's
    // state from the roll, and nothing would end it.
    if (moveState == MoveState::Balancing || isDoubleTap) return;
    ApplyModeKeys();
}

void HeroMotor::Turn(float mouseX) {
    // A frozen game does not turn the hero.
    if (mouseX == 0.0f || time().timeScale <= 0.0f) return;
    transform().RotateAround(transform().position(), transform().up(), engine::LookTurn(mouseX, mouseRotSpeed));
}

void HeroMotor::ApplyModeKeys() {
    const engine::Input& in = input();
    const auto toggle = [this](MoveState mode) { moveState = moveState == mode ? MoveState::Normal : mode; };
    // The chain allows one mode change per frame, with sprint tested first. Pressing LeftShift
    // while sneaking or in the air falls through to the other keys.
    if (in.GetKeyDown(KeyCode::LeftShift) && moveState != MoveState::Sneaking && grounded) {
        toggle(MoveState::Sprinting);
    } else if (in.GetButtonDown(names::kWalk)) {
        toggle(MoveState::Walking);
    } else if (in.GetButtonDown(names::kSneak)) {
        // Read before the toggle, which overwrites the mode; the event then carries true on
        // entering the sneak and false on leaving it.
        const bool wasSneaking = moveState == MoveState::Sneaking;
        toggle(MoveState::Sneaking);
        doSneakDel.Raise(!wasSneaking);
    } else if (in.GetKeyDown(KeyCode::C)) {
        toggle(MoveState::CombatStance);
        doCombatDel.Raise();
    }
}

// Any two presses of W, A, S or D close enough together count, even of different keys. With
// tapSpeed 0.3, presses at 1.0 s and 1.2 s start an evade. The very first press never does,
// because lastTapTime begins at minus infinity.
void HeroMotor::DoubleTap() {
    const engine::Input& in = input();
    if (!in.GetKeyDown(KeyCode::W) && !in.GetKeyDown(KeyCode::S) && !in.GetKeyDown(KeyCode::A) &&
        !in.GetKeyDown(KeyCode::D)) {
        return;
    }
    const double now = engine().gameTime();
    // Taps exactly tapSpeed apart must not count, whatever the rounding of the clock.
    if (now - lastTapTime < tapSpeed - engine::kTimeTolerance) {
        const float vertical = in.GetAxis(names::kVertical);
        const float horizontal = in.GetAxis(names::kHorizontal);
        const engine::Transform& self = transform();
        bool hasDirection = true;
        // The axes, not the pressed key, give the direction, and vertical wins: W and D together
        // roll forward.
        if (vertical < 0.0f) {
            evadeDir = -self.forward();
            lastKey = "S";
        } else if (vertical > 0.0f) {
            evadeDir = self.forward();
            lastKey = "W";
        } else if (horizontal < 0.0f) {
            evadeDir = -self.right();
            lastKey = "A";
        } else if (horizontal > 0.0f) {
            evadeDir = self.right();
            lastKey = "D";
        } else {
            // With no direction the animation would not roll, and nothing would end the evade.
            hasDirection = false;
        }
        if (hasDirection) {
            doEvadeDel.Raise(lastKey);
            isDoubleTap = true;
            moveState = MoveState::Evade;
            isAfterTap = false;
        }
    }
    lastTapTime = now;
}

Vec3 HeroMotor::ForwardVec(const engine::RaycastHit& hit) const {
    const engine::Transform& self = transform();
    // On level ground the angle is 90 degrees and forward is kept. On a 30 degree descent it is
    // 60, so the push tilts down to hold the hero to the slope.
    if (engine::Angle(self.forward(), hit.normal) < kDownhillNormalAngle) return self.forward() - self.up();
    return self.forward();
}

bool HeroMotor::CastGroundRay(engine::RaycastHit& hit) const {
    const engine::Transform& self = transform();
    // The default offset of -0.1 starts the ray 0.1 m above the origin, so its 0.5 m reach 0.4 m
    // below it.
    const Vec3 origin = self.position() - self.up() * groundedOffsetRay;
    return engine::Physics::Raycast(engine(), origin, -self.up(), hit, groundedDistance, groundLayers);
}

void HeroMotor::FixedUpdate() {
    if (!engine::StillHolds(*this, {{"its Rigidbody", rb}})) return;
    engine::RaycastHit hit;
    grounded = CastGroundRay(hit);
    // Saved before the flag is cleared, so a step in the air, in an evade or without control does
    // not count as pushed for the step after it.
    const bool wasPushed = pushedLastStep;
    pushedLastStep = false;
    if (!grounded || !canMove) {
        rb->drag = airDrag;
    } else if (isDoubleTap) {
        // Repeats every grounded step until isDoubleTap is cleared; groundDrag keeps the speed
        // from growing without limit.
        rb->AddForce(engine::NormalizedOrZero(evadeDir) * evadePush, engine::ForceMode::VelocityChange);
        rb->drag = groundDrag;
    } else {
        PushAlongGround(hit, wasPushed);
        FollowBeams(hit);
        rb->drag = groundDrag;
    }
    getsSpeed = false;
}

void HeroMotor::PushAlongGround(const engine::RaycastHit& hit, bool pushedBefore) {
    const engine::Input& in = input();
    const float vertical = in.GetAxis(names::kVertical);
    const float horizontal = in.GetAxis(names::kHorizontal);
    const Vec3 move = vertical * ForwardVec(hit) + horizontal * transform().right();
    const bool jumpHeld = in.GetButton(names::kJump);

    if (!getsSpeed) {
        if (jumpHeld && canJump) {
            Jump();
        } else {
            ChooseSpeedByMode();
        }
        // Direction overrides the mode, and backwards beats sideways: a sprinter gets 1.2 straight
        // ahead, 0.6 with any sideways input and 0.31 going back.
        if (vertical < 0.0f) {
            curSpeed = walkSpeed;
        } else if (horizontal != 0.0f) {
            curSpeed = sideSpeed;
        }
    }

    // The threshold also keeps a zero vector from being normalized. Past it the push has full
    // strength, however small the input.
    const bool pushed = glm::length(move) > inputThreshold;
    if (pushed) rb->AddForce(glm::normalize(move) * curSpeed, engine::ForceMode::VelocityChange);
    // A keyboard clears "Vertical" in the frame W goes up, so the step that sees the release may
    // have no input left: the push of the step before counts as moving too.
    if (in.GetKeyUp(KeyCode::W) && canStopFast && (pushed || pushedBefore)) {
        isAfterStop = false;
        StartCoroutine(StopCoolDown(stopCoolDown));
    }
    // Stops sideways motion at once but keeps the vertical speed, so falling goes on. A held jump,
    // a recent evade or the coasting after W suspends it.
    if (!pushed && !jumpHeld && isAfterTap && isAfterStop) rb->SetVelocity({0.0f, rb->velocity().y, 0.0f});
    pushedLastStep = pushed;
}

void HeroMotor::ChooseSpeedByMode() {
    switch (moveState) {
        case MoveState::Walking:
        case MoveState::Sneaking:
            curSpeed = walkSpeed;
            break;
        case MoveState::Sprinting:
            curSpeed = sprintSpeed;
            break;
        // Covers the evade's cooldown too, when isDoubleTap is already false but the mode is still
        // Evade.
        default:
            curSpeed = speed;
            break;
    }
}

void HeroMotor::Jump() {
    // A fixed 0.4 m/s along the current motion, however fast it is, and nothing when standing
    // still.
    const Vec3 carry = engine::NormalizedOrZero(rb->velocity()) / 2.5f;
    rb->AddForce(transform().up() * jumpPower + carry, engine::ForceMode::VelocityChange);
    doJumpDel.Raise();
    StartCoroutine(JumpCoolDown(jumpCoolDown));
}

// Runs only on grounded steps outside an evade, so a jump from a beam keeps the balance until the
// hero lands on something else.
void HeroMotor::FollowBeams(const engine::RaycastHit& hit) {
    const bool onBeam = hit.collider && hit.collider->gameObject().layer() == beamLayer;
    // A roll takes the mode from Balancing, so the announced balance is remembered apart: leaving
    // the beam by rolling must still end it, or the animation would balance on flat ground.
    if (moveState == MoveState::Balancing || balanceAnnounced) {
        if (!onBeam) {
            doBalanceDel.Raise(false);
            balanceAnnounced = false;
            if (moveState == MoveState::Balancing) moveState = MoveState::Normal;
            return;
        }
    }
    // Also reached when a roll ends still on the beam: the balance is announced again and the mode
    // taken back.
    if (onBeam && moveState != MoveState::Balancing) {
        doBalanceDel.Raise(true);
        balanceAnnounced = true;
        moveState = MoveState::Balancing;
    }
}

engine::Coroutine HeroMotor::DTapCoolDown(float sec) {
    co_await engine::WaitForSeconds{sec};
    moveState = MoveState::Normal;
    isAfterTap = true;
}

engine::Coroutine HeroMotor::StopCoolDown(float sec) {
    co_await engine::WaitForSeconds{sec};
    isAfterStop = true;
}

// With 0.7 s, a held button can push again on grounded steps until 0.7 s after the jump; the gate
// then stays shut until 1.4 s.
engine::Coroutine HeroMotor::JumpCoolDown(float sec) {
    canJump = true;
    co_await engine::WaitForSeconds{sec};
    canJump = false;
    co_await engine::WaitForSeconds{sec};
    canJump = true;
}

}  // namespace kurokumo
