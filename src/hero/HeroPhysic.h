#pragma once
// Turns the hero into a ragdoll on hard impacts, keeps his own transform on top of the falling
// body, and stands him up again once the body rests on the ground. Every impact outside a ragdoll
// is reported as a soft ("Land") or hard ("Roll_Impact") landing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "hero/HeroTypes.h"
#include "hero/RagdollBones.h"

namespace engine {
template <class T>
class FieldList;
class ClipPlayer;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace kurokumo {

class HeroAnim;
class HeroClimb;
class HeroMotor;
class HeroSwim;

class HeroPhysic : public engine::Component {
  public:
    bool useRagdoll = true;
    float startRagdollForce = 10.0f;   // m/s of impact speed that starts a ragdoll
    float endRagdollForce = 0.1f;      // m/s of the root bone below which the body is at rest
    float velocityMultip = 1.2f;       // factor on the hero's velocity handed to the bones
    float hardSoftLandFactor = 2.0f;   // m/s below startRagdollForce where impacts count as hard
    float standUpMotionLength = 0.7f;  // s given to the stand-up motion
    bool start = false;                // request: start a ragdoll in the next frame step
    bool end = false;                  // request: end the ragdoll in the next frame step
    bool isRagdoll = false;
    bool isAlive = true;

    PhysDelegate doPhysDel;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void StartRagdoll();
    void EndRagdoll();
    // One step of keeping the hero's transform on the body.
    void RecenterHero();
    // Turns the hero about the vertical towards the root bone's feet (f > 0) or its head (f < 0).
    void MainRotation(float f);

    engine::Transform* rootBone() const { return bones.root(); }

    static void Describe(engine::FieldList<HeroPhysic>& fields);

  private:
    engine::Coroutine StandUp(float sec);
    engine::Coroutine WakeUp();
    engine::Coroutine LateFX(std::string nameFX, float time);
    void SpawnFX(const std::string& nameFX, const engine::Collision& collision);
    void Clone(const std::string& nameFX, const engine::Vec3& position, const engine::Quat& rotation);
    void Raise(const std::string& text);
    void SetClipPlayer(bool on);

    enum class Phase { Animated, Ragdoll, StandingUp };

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<HeroAnim> hMotion;
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroClimb> hClimb;
    engine::Ref<HeroSwim> hSwim;
    engine::Ref<engine::ClipPlayer> clipPlayer;
    RagdollBones bones;
    Phase phase = Phase::Animated;
    // Counts the ragdolls begun, so a timed sequence of an earlier one leaves a later one alone.
    unsigned ragdollNumber = 0;
    bool heroWasKinematic = false;
};

}  // namespace kurokumo
