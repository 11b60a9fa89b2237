#pragma once
// Lets the hero climb edges, walls, ledges and overhangs. While E is held it looks for climbable
// objects above the hands and a ledge ahead of the waist, attaches the hero to them (his body turns
// kinematic and the motor lets go of it), moves him one step per frame for the climb phase, and
// lets go again. Every change of phase is announced as text on doClimbDel.
//
// The work is spread over several files: detection (ClimbDetection.cpp), hanging on edges
// (ClimbHanging.cpp), the wall, ledge and pull-up steps (ClimbTransitions.cpp) and the timed
// wind-ups before a reach (ClimbWindUps.cpp).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hero/ClimbObject.h"
#include "hero/HeroTypes.h"

namespace engine {
template <class T>
class FieldList;
class GameObject;
class Input;
class Rigidbody;
class Transform;
struct RaycastHit;
}  // namespace engine

namespace kurokumo {

class HeroMotor;
class HeroSwim;

class HeroClimb : public engine::Component {
  public:
    using ClimbState = HeroClimbState;

    static constexpr int climbLayer = 9;
    static constexpr int boneLayer = 8;           // the hero's limb colliders; never touch climb objects
    static constexpr float airborneReach = 0.3f;  // m, climb sweep reach when jumping at an edge
    static constexpr float shortReach = 1.0f;     // m of sweep travel up to which a reach is a short one
    static constexpr float arrivedDistance = 0.1f;  // m from a climb target that counts as there
    static constexpr float exitPush = 2.0f;       // m/s, downward velocity change on letting go
    static constexpr int unstuckFrames = 50;      // frames in WallJump after which the unstuck button shows
    // m the "wall ended below" ray reaches beyond offsetToWall, so whether a climb down ends does
    // not hang on rounding.
    static constexpr float wallRayMargin = 0.1f;

    bool canClimb = true;
    engine::LayerMask climbLayers = engine::LayerBit(climbLayer);
    float climbSpeed = 0.7f;           // rate factor of all climb movement
    float checkRadius = 0.4f;          // m, radius of the climb sweep
    float checkDistance = 3.0f;        // m, reach of the climb sweep
    float offsetToWall = 0.4f;         // m kept from the climbed surface
    float heightOffsetToEdge = 2.12f;  // m from the hero's origin up to its hands
    float smoothDistanceSpeed = 2.0f;  // rate factor of the approach to a hanging spot
    float cornerSideOffset = 0.4f;     // m, side offset when rounding a corner
    ClimbState climbState = ClimbState::None;
    float edgeSpeed = 0.7f;  // m/s along an edge
    bool isClimbing = false;

    ClimbDelegate doClimbDel;

    void Start() override;
    void FixedUpdate() override;
    void Update() override;

    // Lets go of any climb, with a push down. Also called when a ragdoll starts.
    void ExitClimb();
    // The unstuck button's reset: back to hanging, nothing else.
    void resetNinjaClimb() { climbState = ClimbState::Edge; }

    // One correction step of one axis towards the spot where `dist` equals `desiredDist`; the axes
    // are in the hero's own frame. Values equal at two decimals leave the hero where he is.
    void SmoothToSpot(float dist, float desiredDist, const engine::Vec3& positive, const engine::Vec3& negative);

    // The object the hero holds (edge, wall, area or ledge), or null.
    engine::Transform* held() const { return curT.get(); }

    static void Describe(engine::FieldList<HeroClimb>& fields);

  private:
    // ---- shared (HeroClimb.cpp)
    engine::Input& input() const;
    bool EHeld() const;
    bool grounded() const;
    bool swimming() const;
    void Raise(const char* text) { doClimbDel.Raise(std::string(text)); }
    ClimbObjectKind HeldKind() const;
    // The hero's position in the held object's frame.
    engine::Vec3 LocalPoint() const;
    // Where the hands are: h above and w ahead of the hero.
    engine::Vec3 HandPoint() const;
    // Turns the body kinematic and gives the motor's control away.
    void TakeBody();
    void Attach(const engine::RaycastHit& hit);
    void MoveTo(const engine::Vec3& position);
    void PushDown();
    void RunState();
    bool StateNeedsHeldObject() const;

    // ---- detection (ClimbDetection.cpp)
    void Check();
    void CheckLedge();
    void CatchEdge(const engine::RaycastHit& hit, ClimbObjectKind kind);
    void CatchWallOrArea(const engine::RaycastHit& hit, ClimbObjectKind kind);
    void StartPullUp();

    // ---- hanging on edges (ClimbHanging.cpp)
    // Keeps the hanging spot, w out from and h below the held edge; `local` is the hero's local point.
    void HoldSpotAt(const engine::Vec3& local);
    void HoldSpot() { HoldSpotAt(LocalPoint()); }
    void Climb();
    void EdgeMovement();
    void CornerLerp(float speed);
    engine::Coroutine Overhang();
    engine::Coroutine SpeedInterval(float min, float max);

    // ---- walls, ledges and pull-ups (ClimbTransitions.cpp)
    void WallJump();
    void WallClimb();
    void LedgeJump();
    void PullUp();

    // ---- wind-ups (ClimbWindUps.cpp)
    engine::Coroutine Prepare();
    engine::Coroutine PreShort(ClimbState cS);
    engine::Coroutine PreTop();
    // Raises the wind-up's text and enters its state, with its guard set; the climb it belongs to.
    std::uint64_t BeginWindUp(bool& running, const char* text, ClimbState windUp);
    // The climb goes on after a wind-up only while E is held and nothing replaced its state.
    bool WindUpGoesOn(ClimbState windUp) const;
    // The climb this wind-up belongs to has been let go of (a ragdoll, an exit).
    bool ClimbEndedSince(std::uint64_t climb) const { return climb != climbNumber; }
    // Back to hanging where the hero is, on the edge held before the reach.
    void FallBackToHeldEdge();

    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroSwim> hSwim;
    engine::Ref<engine::GameObject> obj;  // the unstuck button, tagged "1"
    engine::Ref<engine::Transform> curT;
    engine::Ref<engine::Transform> lastT;
    engine::Vec3 nextPoint{0.0f};    // the point on the held object being moved to
    engine::Vec3 lastHeroPos{0.0f};  // where a pull-up or a vault began
    engine::Vec3 inputVec{0.0f};     // target of the current wall-climb step
    engine::Quat rot = engine::kIdentity;  // the hero's rotation when he turned to the held object
    bool inClimbRot = false;
    float cacheDist = 3.0f;  // m, the scene's checkDistance
    bool atHangR = false;
    bool atHangL = false;
    bool isPreparing = false;
    bool isPreShort = false;
    bool isWall = false;
    bool isPullUp = false;
    bool isOverhang = false;
    bool isLedgeEnd = false;
    bool speedInterval = false;
    bool reset = false;
    bool pushPending = false;  // ExitClimb's push has not reached the body yet
    // E is still held from the press that caught the held object: a wall climber lets go only on
    // a press of his own, or a catch from the air would let go in the frame it caught.
    bool eHeldSinceCatch = false;
    int count = 0;                  // consecutive frames in WallJump
    std::uint64_t climbNumber = 0;  // counts the exits, so a wind-up knows its climb has ended
};

}  // namespace kurokumo
