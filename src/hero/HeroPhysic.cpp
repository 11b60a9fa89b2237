#include "hero/HeroPhysic.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldList.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroSwim.h"
#include "hero/StandUpSide.h"

namespace kurokumo {

namespace {

constexpr const char* kDust = "FX_Dust";
constexpr float kDustAfterImpact = 1.3f;  // s
constexpr float kDustAfterEnd = 0.3f;     // s
constexpr float kWakeUpDelay = 1.0f;      // s
constexpr float kBoneDrop = 4.0f;         // m/s downwards added to every bone at the start
constexpr float kStandUpTurn = 2.0f;      // m along the root's right to look at

// A rotation that turns +y onto `normal`.
engine::Quat UpAlong(const engine::Vec3& normal) {
    const float length = glm::length(normal);
    if (!(length > 1e-6f)) return engine::kIdentity;
    const engine::Vec3 n = normal / length;
    const float cosine = std::clamp(glm::dot(engine::kUp, n), -1.0f, 1.0f);
    const engine::Vec3 axis = glm::cross(engine::kUp, n);
    if (glm::length(axis) < 1e-6f) return cosine > 0.0f ? engine::kIdentity : engine::AngleAxis(180.0f, engine::kRight);
    return glm::angleAxis(std::acos(cosine), glm::normalize(axis));
}

}  // namespace

void HeroPhysic::Describe(engine::FieldList<HeroPhysic>& fields) {
    fields.field("useRagdoll", &HeroPhysic::useRagdoll)
        .field("startRagdollForce", &HeroPhysic::startRagdollForce)
        .field("endRagdollForce", &HeroPhysic::endRagdollForce)
        .field("velocityMultip", &HeroPhysic::velocityMultip)
        .field("hardSoftLandFactor", &HeroPhysic::hardSoftLandFactor)
        .field("standUpMotionLength", &HeroPhysic::standUpMotionLength)
        .field("start", &HeroPhysic::start);
}

void HeroPhysic::Start() {
    rb = gameObject().GetComponent<engine::Rigidbody>();
    hMotion = gameObject().GetComponent<HeroAnim>();
    hMove = gameObject().GetComponent<HeroMotor>();
    hClimb = gameObject().GetComponent<HeroClimb>();
    hSwim = gameObject().GetComponent<HeroSwim>();
    clipPlayer = gameObject().GetComponent<engine::ClipPlayer>();
    bones.Collect(engine(), transform());
}

void HeroPhysic::Update() {
    if (!useRagdoll) return;
    if (isRagdoll) {
        RecenterHero();
        const engine::Rigidbody* root = bones.rootBody();
        const float speed = root ? glm::length(root->velocity()) : 0.0f;
        if (speed < endRagdollForce) StartCoroutine(StandUp(standUpMotionLength));
        if (end || engine().Service<engine::Input>().GetKeyDown(engine::KeyCode::E)) EndRagdoll();
    } else if (start) {
        StartRagdoll();
    }
}

void HeroPhysic::OnCollisionEnter(const engine::Collision& collision) {
    const float v = glm::length(collision.relativeVelocity);
    if (isRagdoll) return;
    Raise(v > startRagdollForce - hardSoftLandFactor ? "Roll_Impact" : "Land");
    if (v >= startRagdollForce && useRagdoll) {
        StartRagdoll();
        SpawnFX(kDust, collision);
        StartCoroutine(LateFX(kDust, kDustAfterImpact));
    }
}

void HeroPhysic::StartRagdoll() {
    // A skeleton without a root bone has nothing to fall with.
    if (!bones.root()) {
        start = false;
        return;
    }
    start = true;
    // A kinematic body (the hero standing up from the last ragdoll) has no motion of its own:
    // what it reports is where it was put.
    const engine::Vec3 v = rb && !rb->isKinematic ? rb->velocity() : engine::Vec3(0.0f);
    if (hMotion) hMotion->useProceduralMotions = false;
    SetClipPlayer(false);
    // A climbing hero lets go first, so the body below is left as the climb leaves it.
    if (hClimb && hClimb->isClimbing) hClimb->ExitClimb();
    if (hClimb) hClimb->canClimb = false;
    if (hMove) hMove->canMove = false;
    // The capsule rides on the body: it neither falls nor pushes while the bones do. A ragdoll
    // begun while standing up from the last one finds it so already.
    if (rb) {
        if (phase == Phase::Animated) heroWasKinematic = rb->isKinematic;
        rb->isKinematic = true;
    }
    isRagdoll = true;
    isAlive = false;
    phase = Phase::Ragdoll;
    ++ragdollNumber;
    Raise("Start");
    bones.GoLimp({v.x * velocityMultip, v.y * velocityMultip - kBoneDrop, v.z * velocityMultip});
    start = false;
}

void HeroPhysic::EndRagdoll() {
    const bool fell = phase != Phase::Animated;
    end = true;
    if (hMotion) hMotion->useProceduralMotions = true;
    if (hClimb) hClimb->canClimb = true;
    if (hMove) hMove->canMove = true;
    isRagdoll = false;
    phase = Phase::Animated;
    StartCoroutine(WakeUp());
    SetClipPlayer(true);
    Raise("End");
    StartCoroutine(LateFX(kDust, kDustAfterEnd));
    bones.Stiffen();
    if (rb && fell) {
        rb->isKinematic = heroWasKinematic;
        rb->SetVelocity(engine::Vec3(0.0f));
    }
    // Out of water nothing else gives gravity back to a body that floated.
    if (!hSwim || !hSwim->isSwimming) {
        if (rb) rb->useGravity = true;
        bones.SetGravity(true);
    }
    end = false;
}

void HeroPhysic::RecenterHero() {
    engine::Transform* root = bones.root();
    if (!root) return;
    if (rb) rb->SetVelocity(engine::Vec3(0.0f));
    const engine::Vec3 p = root->position();
    const float t = std::clamp(engine().time().deltaTime * 100.0f, 0.0f, 1.0f);
    transform().SetPosition(glm::mix(transform().position(), p, t));
    // Moving the hero carries the skeleton along; the body stays where it fell.
    root->SetPosition(p);
}

void HeroPhysic::MainRotation(float f) {
    const engine::Transform* root = bones.root();
    if (!root) return;
    // Our root's axis from the head to the feet: the stand-up clips begin lying along it, face
    // down with the head ahead, on the back with the feet ahead.
    const engine::Vec3 along = -root->up();
    const engine::Vec3 target{root->position().x + along.x * f, transform().position().y,
                              root->position().z + along.z * f};
    const engine::Vec3 look = target - transform().position();
    // A body standing on its head or feet gives no direction to turn to.
    if (glm::length(look) < 1e-3f) return;
    transform().SetRotation(engine::LookRotation(glm::normalize(look), engine::kUp));
}

engine::Coroutine HeroPhysic::StandUp(float sec) {
    if (!hMove || !hMove->grounded || phase != Phase::Ragdoll) co_return;
    const unsigned mine = ragdollNumber;
    const engine::Transform& root = *bones.root();
    const StandUpSide side = SideToStandUpFrom(root.forward(), transform().up());
    MainRotation(side == StandUpSide::Back ? kStandUpTurn : -kStandUpTurn);
    isRagdoll = false;
    phase = Phase::StandingUp;
    // The stand-up clip moves the bones from here on; a body that fell on would fight it.
    bones.Stiffen();
    StartCoroutine(WakeUp());
    SetClipPlayer(true);
    if (clipPlayer) clipPlayer->Stop();
    Raise(std::string(StandUpEventText(side)));
    co_await engine::WaitForSeconds{sec};
    // E, the water or a new ragdoll may have come first.
    if (phase == Phase::StandingUp && ragdollNumber == mine) EndRagdoll();
}

engine::Coroutine HeroPhysic::WakeUp() {
    const unsigned mine = ragdollNumber;
    co_await engine::WaitForSeconds{kWakeUpDelay};
    if (ragdollNumber == mine) isAlive = true;
}

engine::Coroutine HeroPhysic::LateFX(std::string nameFX, float time) {
    co_await engine::WaitForSeconds{time};
    if (const engine::Transform* root = bones.root()) Clone(nameFX, root->position(), engine::kIdentity);
}

void HeroPhysic::SpawnFX(const std::string& nameFX, const engine::Collision& collision) {
    if (collision.contacts.empty()) return;
    const engine::ContactPoint& contact = collision.contacts.front();
    Clone(nameFX, contact.point, UpAlong(contact.normal));
}

void HeroPhysic::Clone(const std::string& nameFX, const engine::Vec3& position, const engine::Quat& rotation) {
    const engine::Template* effect = engine().Service<engine::Resources>().Load(nameFX);
    if (effect) scene().Instantiate(*effect, position, rotation);
}

void HeroPhysic::Raise(const std::string& text) {
    if (!doPhysDel.empty()) doPhysDel.Raise(text);
}

void HeroPhysic::SetClipPlayer(bool on) {
    if (clipPlayer) clipPlayer->SetEnabled(on);
}

}  // namespace kurokumo
