#include "hero/HeroSwim.h"

#include <cmath>

#include "engine/content/FieldList.h"
#include "engine/content/StillHolds.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "engine/input/LookTurn.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"
#include "hero/SwimRules.h"

namespace kurokumo {

namespace names = engine::input_names;
using engine::Vec3;

namespace {
constexpr const char* kWaterName = "WaterTrigger";
constexpr float kRestSpeedSquared = 0.001f;  // (m/s)² of the root bone: a floating ragdoll at rest

float SurfaceOf(const engine::Collider& volume) { return volume.bounds().max().y; }
}  // namespace

void HeroSwim::Describe(engine::FieldList<HeroSwim>& fields) {
    fields.field("canSwim", &HeroSwim::canSwim)
        .field("swimSpeed", &HeroSwim::swimSpeed)
        .field("rotationSpeed", &HeroSwim::rotationSpeed)
        .field("waterDrag", &HeroSwim::waterDrag)
        .field("offsetToSurf", &HeroSwim::offsetToSurf)
        .field("liftVector", &HeroSwim::liftVector)
        .field("surfFX", &HeroSwim::surfFX)
        .field("splashFX", &HeroSwim::splashFX);
}

void HeroSwim::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
    if (!rb) {
        engine::Log::Error("HeroSwim on '" + gameObject().name() + "' needs a Rigidbody on the same object");
        SetEnabled(false);
        return;
    }
    liftVector = {0.0f, 2.0f, 0.0f};
    hMove = gameObject().GetComponent<HeroMotor>();
    hPhys = gameObject().GetComponent<HeroPhysic>();
    hClimb = gameObject().GetComponent<HeroClimb>();
    for (engine::Transform* bone : transform().Descendants()) {
        // The hero's own body is the swimmer, not a bone of the ragdoll.
        if (bone == &transform() || !bone->gameObject().activeInHierarchy()) continue;
        bones.emplace_back(bone);
        if (bone->gameObject().name() == "root") rootB = bone;
    }
    if (surfFX) {
        surfSplash = &scene().Instantiate(*surfFX, transform().position(), engine::kIdentity);
        surfSplash->SetActive(false);
    }
}

bool HeroSwim::climbing() const { return hClimb && hClimb->isClimbing; }
bool HeroSwim::inRagdoll() const { return hPhys && hPhys->isRagdoll; }
bool HeroSwim::grounded() const { return hMove && hMove->grounded; }
bool HeroSwim::swimStepsRun() const { return canSwim && isSwimming && !climbing(); }

// ---- the water volumes

void HeroSwim::OnTriggerEnter(engine::Collider& other) {
    if (!rb || other.gameObject().name() != kWaterName) return;
    distY = SurfaceOf(other);
    if (water.Enter(other)) EnterWater();
}

void HeroSwim::OnTriggerExit(engine::Collider& other) {
    if (!rb || other.gameObject().name() != kWaterName) return;
    if (water.Leave(other)) {
        LeaveWater();
    } else if (const engine::Collider* still = water.latest()) {
        distY = SurfaceOf(*still);
    }
}

void HeroSwim::EnterWater() {
    isSwimming = true;
    if (hMove) hMove->canMove = false;
    rb->useGravity = false;
    if (splashFX) StartCoroutine(LateFX(splashFX, 0.0f));
    if (surfSplash) surfSplash->SetActive(true);
}

void HeroSwim::LeaveWater() {
    isSwimming = false;
    distY = 0.0f;
    if (inRagdoll()) {
        // The limp body falls again; the hero's own body gets its gravity back when the ragdoll ends.
        ragdollFloat.Release();
        gravityOwed = true;
    } else {
        if (hMove && !climbing()) hMove->canMove = true;
        rb->useGravity = true;
    }
    if (surfSplash) surfSplash->SetActive(false);
}

void HeroSwim::FollowRagdollEnd() {
    const bool ragdoll = inRagdoll();
    if (wasRagdoll && !ragdoll) {
        ragdollFloat.Release();
        if (isSwimming) {
            // The ragdoll's end hands the motor back; in the water the swim keeps it.
            if (hMove && !climbing()) hMove->canMove = false;
        } else if (gravityOwed && rb) {
            rb->useGravity = true;
        }
        gravityOwed = false;
    }
    wasRagdoll = ragdoll;
}

void HeroSwim::OnDisable() { ragdollFloat.Release(); }

void HeroSwim::OnDestroy() {
    // The ripple is the hero's own; it must not stay on the water without him.
    if (surfSplash) Destroy(*surfSplash);
}

// ---- physics step

void HeroSwim::FixedUpdate() {
    FollowRagdollEnd();
    // Out of the water the body is left alone, and so is its loss.
    if (!swimStepsRun() || !engine::StillHolds(*this, {{"its Rigidbody", rb}})) return;
    rb->drag = waterDrag;
    // A climb or a stand-up that ended in the water must not hand the body back to gravity or the motor.
    rb->useGravity = false;
    if (hMove && !inRagdoll()) hMove->canMove = false;
    Floating();
    // A limp body does not stroke, and turning the hero would swing its bones about.
    if (!inRagdoll()) MoveDive();
    doSwimDel.Raise();
}

void HeroSwim::Floating() {
    const float depth = std::abs(distY - transform().position().y);
    if (!swim::AtFloatDepth(depth, offsetToSurf)) {
        rb->AddForce(swim::FloatAcceleration(depth, offsetToSurf, grounded(), liftVector),
                     engine::ForceMode::Acceleration);
        if (inRagdoll()) WaterRagdoll();
        const Vec3 velocity = rb->velocity();
        const Vec3 limited = swim::LimitSpeed(velocity, time().deltaTime);
        if (limited != velocity) rb->SetVelocity(limited);
    }
    FXWaterSurf();
}

void HeroSwim::MoveDive() {
    const engine::Input& in = engine().Service<engine::Input>();
    const float x = in.GetAxis(names::kHorizontal);
    const float y = in.GetAxis(names::kVertical);
    if (x == 0.0f && y == 0.0f) return;
    if (!cam) {
        if (!warnedNoCamera) engine::Log::Error("HeroSwim on '" + gameObject().name() + "' has no camera to stroke by");
        warnedNoCamera = true;
        return;
    }
    const engine::Transform& hero = transform();
    const float tilt = swim::RoundedTilt(swim::CameraTilt(cam->forward(), hero.up()));
    const Vec3 diveVec = swim::Dives(tilt) ? -liftVector * waterDrag : Vec3(0.0f);
    const Vec3 direction = diveVec + hero.right() * x + hero.forward() * y;
    rb->AddForce(engine::NormalizedOrZero(direction) * swim::StrokeStrength(tilt, swimSpeed),
                 engine::ForceMode::Acceleration);
}

void HeroSwim::WaterRagdoll() {
    ragdollFloat.Float(bones, {.surfaceY = distY, .waterDrag = waterDrag, .lift = liftVector}, random());
    const auto* rootBody = rootB ? rootB->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (rootBody && hPhys) {
        const Vec3 v = rootBody->velocity();
        if (glm::dot(v, v) < kRestSpeedSquared) hPhys->end = true;
    }
}

void HeroSwim::FXWaterSurf() {
    if (!surfSplash) return;
    const Vec3 hero = transform().position();
    surfSplash->transform().SetPosition({hero.x, distY, hero.z});
}

engine::Coroutine HeroSwim::LateFX(const engine::Template* fx, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    scene().Instantiate(*fx, transform().position(), engine::kIdentity);
}

// ---- frame steps

void HeroSwim::Update() {
    if (!rb || !swimStepsRun() || inRagdoll()) return;
    Turn();
}

void HeroSwim::Turn() {
    const float mouseX = engine().Service<engine::Input>().GetAxis(names::kMouseX);
    // A frozen game does not turn the hero.
    if (mouseX == 0.0f || time().timeScale <= 0.0f) return;
    // Turned per frame, as the motor does: the axis is this frame's movement, so the same hand
    // movement turns as far at any frame rate.
    const float degrees = glm::degrees(engine::LookTurn(mouseX, rotationSpeed));
    transform().RotateAround(transform().position(), transform().up(), degrees);
}

void HeroSwim::LateUpdate() {
    FollowRagdollEnd();
    if (!rb || !swimStepsRun() || grounded() || inRagdoll() || !cam) return;
    DiveRotation();
}

void HeroSwim::DiveRotation() {
    const engine::Transform& hero = transform();
    const float target = swim::PitchTarget(swim::CameraTilt(cam->forward(), hero.up()));
    curAngle += (target - curAngle) * engine::Clamp01(time().deltaTime * rotationSpeed);
    if (curAngle > swim::kLowestPitch && rootB) rootB->RotateAround(rootB->position(), hero.right(), curAngle);
}

}  // namespace kurokumo
