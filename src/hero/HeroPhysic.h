#pragma once
// Turns the hero into a ragdoll on hard impacts and stands him up again. For now it holds its
// scene fields, the flags others read and its physics event, and finds its partners; the ragdoll
// itself comes later.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hero/HeroTypes.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class HeroAnim;
class HeroClimb;
class HeroMotor;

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

    static void Describe(engine::FieldList<HeroPhysic>& fields);

  private:
    engine::Ref<HeroAnim> hMotion;
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroClimb> hClimb;
    engine::Ref<engine::Transform> rootBone;  // the skeleton's root bone
};

}  // namespace kurokumo
