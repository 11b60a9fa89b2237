#pragma once
// Makes the hero swim in volumes named "WaterTrigger", the top of whose bounds is the surface: in
// the water his body floats at a set depth with gravity off, strokes by the movement axes (down
// and stronger when the camera looks steeply down), turns by the look axis, pitches his root bone
// after the camera and keeps a ripple under him; a ragdoll in the water floats and tumbles until
// it rests. Raises the swim event every physics step in the water.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hero/HeroTypes.h"
#include "hero/SwimRagdoll.h"
#include "hero/WaterContacts.h"

namespace engine {
template <class T>
class FieldList;
class GameObject;
class Rigidbody;
class Template;
}  // namespace engine

namespace kurokumo {

class HeroClimb;
class HeroMotor;
class HeroPhysic;

class HeroSwim : public engine::Component {
  public:
    bool canSwim = true;
    float swimSpeed = 2.5f;      // m/s², stroke acceleration
    float rotationSpeed = 1.0f;  // rad per second of "Mouse X" moving 1 every 0.02 s; also 1/s, the pitch blend rate
    float waterDrag = 1.4f;      // 1/s in water
    float offsetToSurf = 1.6f;   // m of the hero's origin below the water surface
    bool isSwimming = false;
    engine::Vec3 liftVector{0.0f, 2.0f, 0.0f};  // m/s², buoyancy
    const engine::Template* surfFX = nullptr;    // the ripple kept under a swimming hero ("FX_WaterSurf")
    const engine::Template* splashFX = nullptr;  // made where the hero enters the water ("FX_Splash")
    // Strokes and the body pitch follow where it looks; the hero camera hands its camera over.
    engine::Ref<engine::Transform> cam;

    SwimDelegate doSwimDel;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::FieldList<HeroSwim>& fields);

  private:
    bool climbing() const;
    bool inRagdoll() const;
    bool grounded() const;
    bool swimStepsRun() const;
    void EnterWater();
    void LeaveWater();
    void FollowRagdollEnd();
    void Floating();
    void MoveDive();
    void Turn();
    void DiveRotation();
    void WaterRagdoll();
    void FXWaterSurf();
    engine::Coroutine LateFX(const engine::Template* fx, float seconds);

    float distY = 0.0f;          // m, world height of the water surface; 0 out of the water
    float curAngle = 0.0f;       // degrees of body pitch, blended towards its target
    bool gravityOwed = false;    // a ragdoll left the water with the body's gravity still off
    bool wasRagdoll = false;
    bool warnedNoCamera = false;
    WaterContacts water;
    SwimRagdoll ragdollFloat;

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroPhysic> hPhys;
    engine::Ref<HeroClimb> hClimb;
    std::vector<engine::Ref<engine::Transform>> bones;  // the hero's active descendants
    engine::Ref<engine::Transform> rootB;               // the skeleton's root bone
    engine::Ref<engine::GameObject> surfSplash;         // the ripple, active only while swimming
};

}  // namespace kurokumo
