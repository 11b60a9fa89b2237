#pragma once
// Turns the player's input into movement of the hero's rigid body: a ground ray every physics
// step, velocity-change pushes along the ground, jumps, double-tap evades, turning with the look
// axis and the mode keys. Announces what it does to the animation through its events and leaves
// the body alone while another component has cleared canMove.
#include <limits>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "hero/HeroTypes.h"

namespace engine {
template <class T>
class FieldList;
class Input;
class Rigidbody;
}  // namespace engine

namespace kurokumo {

class HeroAnim;
class HeroClimb;
class HeroPhysic;

class HeroMotor : public engine::Component {
  public:
    using MoveState = kurokumo::MoveState;

    static constexpr float groundedDistance = 0.5f;  // m, length of the ground ray
    static constexpr float inputThreshold = 0.01f;   // shortest input vector that moves the hero
    static constexpr float evadePush = 0.7f;         // m/s per physics step along the evade direction
    static constexpr float tapCoolDown = 0.2f;       // s after an evade before stops and climbs return
    static constexpr float stopCoolDown = 0.7f;      // s of coasting after W is released while moving
    static constexpr float jumpCoolDown = 0.7f;      // s the jump gate stays open, then closed
    static constexpr int beamLayer = 9;

    bool canMove = true;      // cleared while climbing, swimming or in ragdoll
    bool canStopFast = true;  // releasing W while moving lets the hero coast
    engine::LayerMask groundLayers = engine::kAllLayers;
    float speed = 0.7f;               // m/s per physics step
    float sideSpeed = 0.6f;           // m/s per physics step
    float walkSpeed = 0.31f;          // m/s per physics step
    float sprintSpeed = 1.2f;         // m/s per physics step
    float mouseRotSpeed = 1.0f;       // degrees per second of "Mouse X" moving 1 every 0.02 s
    float jumpPower = 1.0f;           // m/s, upward velocity change
    float groundDrag = 6.5f;          // 1/s
    float airDrag = 0.0f;             // 1/s
    float groundedOffsetRay = -0.1f;  // m below the origin along up (negative: above)
    float tapSpeed = 0.3f;            // s, longest gap between the two key-downs of a double tap

    MoveState moveState = MoveState::Normal;
    bool grounded = false;   // the last ground ray hit
    bool isAfterTap = true;  // false from a double tap until shortly after its evade ends

    JumpDelegate doJumpDel;
    BalanceDelegate doBalanceDel;
    CombatDelegate doCombatDel;
    EvadeDelegate doEvadeDel;
    SneakDelegate doSneakDel;

    bool Grounded() const { return grounded; }

    // Handlers of the animation's, the climb's and the ragdoll's events.
    void DoSetSpeed(float f);
    void DoSwitch(bool b);
    void DoReset(const std::string& s);

    void DoubleTap();
    // The direction to push along: tilted down where the ground falls away ahead.
    engine::Vec3 ForwardVec(const engine::RaycastHit& hit) const;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    static void Describe(engine::FieldList<HeroMotor>& fields);

  private:
    engine::Input& input() const;
    bool CastGroundRay(engine::RaycastHit& hit) const;
    void Turn(float mouseX);
    void ApplyModeKeys();
    // `pushedBefore`: the previous physics step pushed the hero along the ground.
    void PushAlongGround(const engine::RaycastHit& hit, bool pushedBefore);
    void ChooseSpeedByMode();
    void FollowBeams(const engine::RaycastHit& hit);
    void Jump();

    engine::Coroutine DTapCoolDown(float sec);
    engine::Coroutine StopCoolDown(float sec);
    engine::Coroutine JumpCoolDown(float sec);

    bool isDoubleTap = false;
    engine::Vec3 evadeDir{0.0f};
    double lastTapTime = -std::numeric_limits<double>::infinity();  // s of game time
    std::string lastKey = " ";
    float curSpeed = 0.0f;  // m/s per physics step
    bool getsSpeed = false;
    bool isAfterStop = true;
    bool pushedLastStep = false;  // the last physics step pushed the hero along the ground
    bool balanceAnnounced = false;  // doBalanceDel(true) was the last balance raised
    bool canJump = true;

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<HeroClimb> hClimb;
    engine::Ref<HeroAnim> hMotion;
    engine::Ref<HeroPhysic> hPhys;
};

}  // namespace kurokumo
