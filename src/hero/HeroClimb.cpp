/*
 * Takes the hero's body over while he hangs or climbs, and gives it back afterwards. Attach makes
 * the body kinematic, blocks the motor and stores the held object; each frame Update then looks
 * for holds and runs the current climb state on it. When the state becomes None, ExitClimb undoes
 * the takeover and asks for a downward push, which FixedUpdate repeats until the body accepts it.
 * TakeBody and ExitClimb are counterparts: whatever one takes, the other has to return.
 */
#include "hero/HeroClimb.h"

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroMotor.h"
#include "hero/HeroSwim.h"

namespace kurokumo {

using engine::Vec3;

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
    rb = gameObject().GetComponent<engine::Rigidbody>();
    climbState = ClimbState::None;
    // Without this the hero's bone colliders would collide with the climbable objects he hangs on.
    engine::Physics::IgnoreLayerCollision(engine(), boneLayer, climbLayer);
    hMove = gameObject().GetComponent<HeroMotor>();
    hSwim = gameObject().GetComponent<HeroSwim>();
    cacheDist = checkDistance;
    obj = scene().FindWithTag("1");
}

engine::Input& HeroClimb::input() const { return engine().Service<engine::Input>(); }

bool HeroClimb::EHeld() const { return input().GetKey(engine::KeyCode::E); }

bool HeroClimb::grounded() const { return hMove && hMove->grounded; }

bool HeroClimb::swimming() const { return hSwim && hSwim->isSwimming; }

ClimbObjectKind HeroClimb::HeldKind() const {
    return curT ? ClimbObjectKindOf(curT->gameObject().name()) : ClimbObjectKind::Other;
}

// Needs a held object: curT is used without a test.
Vec3 HeroClimb::LocalPoint() const { return curT->InverseTransformPoint(transform().position()); }

Vec3 HeroClimb::HandPoint() const {
    const engine::Transform& self = transform();
    return self.position() + self.up() * heightOffsetToEdge + self.forward() * offsetToWall;
}

void HeroClimb::MoveTo(const Vec3& position) { transform().SetPosition(position); }

void HeroClimb::TakeBody() {
    isClimbing = true;
    // A catch soon after letting go cancels the push still owed from the last exit.
    pushPending = false;
    if (rb) rb->isKinematic = true;
    if (hMove) hMove->canMove = false;
}

void HeroClimb::Attach(const engine::RaycastHit& hit) {
    TakeBody();
    // Records whether E was already down at the catch; Update clears it on release, so a key held
    // through the catch can be told from a new press.
    eHeldSinceCatch = EHeld();
    nextPoint = hit.point;
    // Saved before curT is overwritten, so both the previous and the new hold are known.
    lastT = curT;
    curT = hit.transform;
    transform().SetRotation(hit.transform->rotation());
    inClimbRot = true;
    rot = transform().rotation();
}

// A body let go of in this frame is still kinematic to the physics world until its next step,
// and a kinematic body takes no push; so the push waits for the first step that takes it.
void HeroClimb::PushDown() {
    if (!pushPending || !rb || rb->isKinematic) return;
    const Vec3 before = rb->velocity();
    rb->AddForce(Vec3(0, -exitPush, 0), engine::ForceMode::VelocityChange);
    // The velocity shows whether the push was taken. If it is unchanged, the push stays pending
    // for the next physics step; once it changes, the push is not given again.
    pushPending = rb->velocity() == before;
}

void HeroClimb::FixedUpdate() { PushDown(); }

void HeroClimb::Update() {
    if (climbState == ClimbState::WallJump) {
        if (count == unstuckFrames && obj) obj->SendMessage("DisplayButton", std::string("second123123"));
        ++count;
    } else {
        count = 0;
    }
    if (!EHeld()) eHeldSinceCatch = false;
    if (!canClimb) return;
    Check();
    if (!isClimbing) return;
    // A held object destroyed under the hero ends the climb rather than leave him moving to nothing.
    if (!curT && StateNeedsHeldObject()) climbState = ClimbState::None;
    RunState();
}

bool HeroClimb::StateNeedsHeldObject() const {
    switch (climbState) {
        case ClimbState::WallClimb:
        case ClimbState::LedgeJump:
        case ClimbState::WallJump:
        case ClimbState::Edge:
        case ClimbState::Overhang:
        case ClimbState::Corner:
            return true;
        // The remaining states may go on after the held object is gone, so its loss does not end
        // them.
        default:
            return false;
    }
}

void HeroClimb::RunState() {
    switch (climbState) {
        case ClimbState::WallClimb: WallClimb(); break;
        case ClimbState::LedgeJump: LedgeJump(); break;
        case ClimbState::WallJump: WallJump(); break;
        case ClimbState::Prepare:
        // Returns rather than breaks, so reset stays as it was; only the states that break clear
        // it.
        case ClimbState::PreShort: return;  // a wind-up is deciding
        case ClimbState::Climb: Climb(); break;
        case ClimbState::Edge: EdgeMovement(); break;
        case ClimbState::Overhang: HoldSpot(); return;
        case ClimbState::Top: PullUp(); break;
        case ClimbState::Corner: CornerLerp(climbSpeed); break;
        case ClimbState::None:
            // reset is true once an exit is done, so the exit work runs once and not again until a
            // moving state has cleared it.
            if (!reset) ExitClimb();
            return;
    }
    reset = false;
}

void HeroClimb::ExitClimb() {
    // Has to come before PushDown, which gives up at once on a kinematic body.
    if (rb) rb->isKinematic = false;
    if (hMove) hMove->canMove = true;
    atHangR = atHangL = isWall = isPullUp = false;
    curT = nullptr;
    lastT = nullptr;
    pushPending = true;
    PushDown();
    if (inClimbRot) {
        // Only the yaw of the climbing rotation is kept, so the hero stands upright: pitch 20 and
        // yaw 90 become pitch 0 and yaw 90.
        transform().SetRotation(engine::EulerToQuat({0.0f, engine::QuatToEuler(rot).y, 0.0f}));
        inClimbRot = false;
    }
    isClimbing = false;
    Raise("None");
    climbState = ClimbState::None;
    reset = true;
    ++climbNumber;
}

}  // namespace kurokumo
