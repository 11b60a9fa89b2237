/*
 * Each LateUpdate reads the mode keys, then runs one mode method, which turns yaw and pitch into a
 * rotation and moves the camera object. ThirdPerson and Orbit take their position from
 * PlaceBehind, which shortens the distance for walls and then asks HeroSightline whether enough of
 * the hero shows; FirstPerson anchors to the head bone instead. The modes share the angles and
 * distances, so a switch carries on from the values the last mode left. Start fills these and the
 * component references first, and climb events can change the mode between frames.
 */
#include "camera/HeroCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldList.h"
#include "engine/content/StillHolds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/input/LookTurn.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "hero/HandlerOf.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroSwim.h"

namespace kurokumo {

namespace names = engine::input_names;
using engine::KeyCode;
using engine::Quat;
using engine::Vec3;

namespace {
constexpr float kFirstPersonFov = 80.0f;      // degrees
constexpr float kOtherFov = 70.0f;            // degrees
constexpr float kNearClip = 0.01f;            // m, lets the camera sit just in front of a wall
constexpr float kBlurRate = 0.5f;             // blur amount per second
constexpr float kBlurRiseLimit = 0.7f;        // the blur stops rising once it gets here
constexpr float kThirdPersonLiftRatio = 1.2f; // heroHeight over the look-at lift
constexpr float kOrbitLiftRatio = 1.5f;       // heroHeight over the look-at lift
constexpr float kHeadUpRatio = 0.25f;         // share of heroHeight the first-person view sits up

Quat RotationFrom(float pitch, float yaw) { return engine::EulerToQuat({pitch, yaw, 0.0f}); }
}  // namespace

void HeroCamera::Describe(engine::FieldList<HeroCamera>& fields) {
    fields.field("collisionLayers", &HeroCamera::collisionLayers)
        .field("heroHeight", &HeroCamera::heroHeight)
        .field("heroDistance", &HeroCamera::heroDistance)
        .field("minDistance", &HeroCamera::minDistance)
        .field("maxDistance", &HeroCamera::maxDistance)
        .field("zoomRate", &HeroCamera::zoomRate)
        .field("zoomDampening", &HeroCamera::zoomDampening)
        .field("xSpeed", &HeroCamera::xSpeed)
        .field("ySpeed", &HeroCamera::ySpeed)
        .field("rotationDampening", &HeroCamera::rotationDampening)
        .field("offsetFromWall", &HeroCamera::offsetFromWall)
        .field("camState", &HeroCamera::camState,
               {{"FirstPerson", CameraState::FirstPerson},
                {"ThirdPerson", CameraState::ThirdPerson},
                {"Orbit", CameraState::Orbit}})
        .field("cam", &HeroCamera::cam)
        .required()
        .field("headBone", &HeroCamera::headBone)
        .field("fpsCamDist", &HeroCamera::fpsCamDist);
}

float HeroCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return std::clamp(angle, min, max);
}

void HeroCamera::Start() {
    const std::string owner = "HeroCamera on '" + gameObject().name() + "'";
    // Without cam there is nothing to move, so this missing reference switches the component off;
    // the others cost a feature at most.
    if (!cam) {
        engine::Log::Error(owner + " has no camera object (cam) to move");
        SetEnabled(false);
        return;
    }
    hMove = gameObject().GetComponent<HeroMotor>();
    hClimb = gameObject().GetComponent<HeroClimb>();
    if (!hMove) engine::Log::Error(owner + " finds no HeroMotor on the same object; the sprint blur stays off");
    if (!hClimb) engine::Log::Error(owner + " finds no HeroClimb on the same object; climbs keep the camera mode");

    const Vec3 euler = cam->eulerAngles();
    xAngl = euler.y;
    // Euler angles come back in 0..360; a camera placed looking up must not start clamped to
    // looking steeply down.
    yAngl = engine::DeltaAngle(0.0f, euler.x);
    curDist = desDist = finalDist = heroDistance;

    if (hClimb) hClimb->doClimbDel += HandlerOf(*this, &HeroCamera::DoClimb);
    // The swim strokes and dives where this camera looks.
    if (auto* swim = gameObject().GetComponent<HeroSwim>()) swim->cam = cam;
    camera = cam->gameObject().GetComponent<engine::Camera>();
    if (camera) camera->nearClipPlane = kNearClip;
    mB = cam->gameObject().GetComponent<engine::MotionBlur>();
    if (mB) mB->SetEnabled(false);
    if (!headBone) headBone = FindHead();
    if (!headBone) engine::Log::Error(owner + " has no head bone and no child named \"head\"; first person cannot follow it");
}

// The search does not stop at a match, so among several nodes named "head" the last one in
// Descendants order wins; with none the returned reference is empty.
engine::Ref<engine::Transform> HeroCamera::FindHead() {
    engine::Ref<engine::Transform> head;
    for (engine::Transform* node : transform().Descendants()) {
        if (node->gameObject().name() == "head") head = node;
    }
    return head;
}

void HeroCamera::LateUpdate() {
    if (!engine::StillHolds(*this, {{"its camera object (cam)", cam}})) return;
    const engine::Input& in = input();
    // Keys are read before RunMode so a new mode shows in the same frame; if several go down
    // together, the lowest number wins.
    if (in.GetKeyDown(KeyCode::Alpha1)) {
        Choose(CameraState::FirstPerson, kFirstPersonFov);
    } else if (in.GetKeyDown(KeyCode::Alpha2)) {
        Choose(CameraState::Orbit, kOtherFov);
    } else if (in.GetKeyDown(KeyCode::Alpha3)) {
        Choose(CameraState::ThirdPerson, kOtherFov);
    }
    RunMode();
}

void HeroCamera::Choose(CameraState state, float fieldOfView) {
    lastState = state;
    if (camera) camera->fieldOfView = fieldOfView;
    camState = state;
}

void HeroCamera::RunMode() {
    switch (camState) {
        case CameraState::FirstPerson: FirstPerson(); break;
        case CameraState::ThirdPerson: ThirdPerson(); break;
        case CameraState::Orbit: Orbit(); break;
    }
}

// Writes camState but not lastState, so the key-chosen mode survives the climb. A key pressed
// during a climb takes effect at once, until the next phase event forces third person again.
void HeroCamera::DoClimb(const std::string& s) {
    camState = s == "None" ? lastState : CameraState::ThirdPerson;
}

void HeroCamera::FirstPerson() {
    xAngl = transform().eulerAngles().y;
    // Tighter than in the other modes: -80 / 1.5 = -53.3 degrees up and 80 / 1.1 = 72.7 degrees
    // down.
    yAngl = ClampAngle(yAngl, minAngleY / 1.5f, maxAngleY / 1.1f);
    desDist = fpsCamDist;
    const Quat rotation = RotationFrom(yAngl, xAngl);
    // The camera's axes from before this frame's turn: the offset lags the turn by a frame.
    const Vec3 forward = cam->forward();
    const Vec3 up = cam->up();
    // Added after the rotation was built, so this mouse movement shows next frame, once the clamp
    // above has bounded it.
    yAngl += MouseLookY();
    if (mB && HeroGrounded()) SprintEffect();
    cam->SetRotation(rotation);
    if (headBone) cam->SetPosition(headBone->position() - forward * desDist + up * (heroHeight * kHeadUpRatio));
}

void HeroCamera::ThirdPerson() {
    // FirstPerson leaves fpsCamDist in desDist; the clamp brings such a value, say -0.15, back up
    // to minDistance before it serves as a distance behind the hero.
    desDist = std::clamp(desDist, minDistance, maxDistance);
    finalDist = desDist;
    // Closes a share of the gap to the hero's heading: at rate 3 and a 0.02 s frame that is 6%, so
    // a gap of 90 degrees shrinks by 5.4.
    xAngl = engine::LerpAngle(cam->eulerAngles().y, transform().eulerAngles().y,
                              rotationDampening * time().deltaTime);
    yAngl = ClampAngle(yAngl, minAngleY, maxAngleY);
    const Quat rotation = RotationFrom(yAngl, xAngl);
    const Vec3 position = PlaceBehind(rotation, heroHeight / kThirdPersonLiftRatio);
    if (!SprintHeld()) yAngl += MouseLookY();
    if (mB && HeroGrounded()) SprintEffect();
    cam->SetPositionAndRotation(position, rotation);
}

void HeroCamera::Orbit() {
    const float scroll = input().GetAxis(names::kMouseScrollWheel);
    // Scaling by the current distance makes zoom steps finer close in: at 3 m, a scroll of 0.1 in
    // a 0.02 s frame moves 0.1 * 0.02 * 200 * 3 = 1.2 m.
    desDist -= scroll * time().deltaTime * static_cast<float>(zoomRate) * std::abs(desDist);
    desDist = std::clamp(desDist, minDistance, maxDistance);
    finalDist = desDist;
    xAngl += engine::LookTurn(input().GetAxis(names::kMouseX), xSpeed);
    yAngl = ClampAngle(yAngl, minAngleY, maxAngleY);
    const Quat rotation = RotationFrom(yAngl, xAngl);
    const Vec3 position = PlaceBehind(rotation, heroHeight / kOrbitLiftRatio);
    if (!SprintHeld()) yAngl += MouseLookY();
    cam->SetPositionAndRotation(position, rotation);
}

// Callers set desDist and finalDist first: when the line hits no wall, finalDist is the target
// curDist eases to. The wall test starts at full heroHeight, while the camera hangs behind the
// look-at point at `lift`, so the two lines differ.
Vec3 HeroCamera::PlaceBehind(const Quat& rotation, float lift) {
    const Vec3 direction = rotation * engine::kForward;
    const Vec3 pivot = transform().position();
    const Vec3 target = pivot + Vec3(0.0f, lift, 0.0f);
    const Vec3 wanted = target - direction * desDist;
    const Vec3 origin = pivot + Vec3(0.0f, heroHeight, 0.0f);
    const float ease = zoomDampening * time().deltaTime;
    const float before = curDist;
    engine::RaycastHit hit;
    if (engine::Physics::Linecast(engine(), origin, wanted, hit, collisionLayers)) {
        // Never past the look-at point: a wall closer than offsetFromWall would otherwise swing
        // the camera round to the hero's front, looking away from him.
        finalDist = std::max(0.0f, glm::distance(origin, hit.point) - offsetFromWall);
        // Snap in at once, ease back out.
        curDist = finalDist > curDist ? engine::Lerp(curDist, finalDist, ease) : finalDist;
    } else {
        curDist = engine::Lerp(curDist, finalDist, ease);
    }
    // A pillar beside that line can still hide most of him: come in front of it at once too. The
    // place is tested where the camera will stand, so easing back out never passes behind it.
    if (curDist > before) {
        curDist = std::max(before, sightline.ClearDistance(engine(), transform(), heroHeight, target, direction, curDist,
                                                           offsetFromWall, collisionLayers, sightline.backOffShare));
    }
    // Runs whether the distance grew or not, so a newly hidden hero pulls the camera in within
    // this frame. The result stays in curDist, where the next frame's easing starts.
    curDist = sightline.ClearDistance(engine(), transform(), heroHeight, target, direction, curDist, offsetFromWall,
                                      collisionLayers, sightline.keptShare);
    return target - direction * curDist;
}

void HeroCamera::SprintEffect() {
    const float step = kBlurRate * time().deltaTime;
    if (SprintHeld()) {
        mB->SetEnabled(true);
        if (mB->blurAmount < kBlurRiseLimit) mB->blurAmount += step;
        return;
    }
    if (mB->blurAmount > 0.0f) mB->blurAmount -= step;
    if (mB->blurAmount <= 0.0f) mB->SetEnabled(false);
}

const engine::Input& HeroCamera::input() const { return engine().Service<engine::Input>(); }

bool HeroCamera::HeroGrounded() const { return hMove && hMove->grounded; }

bool HeroCamera::SprintHeld() const { return input().GetKey(KeyCode::LeftShift); }

// Negated because positive pitch looks down: a positive mouse axis has to lower the pitch to look
// up.
float HeroCamera::MouseLookY() const { return -engine::LookTurn(input().GetAxis(names::kMouseY), ySpeed); }

}  // namespace kurokumo
