#pragma once
// Lets the hero climb edges, walls, ledges and overhangs. For now it holds its scene fields, the
// flags others read and its climb event, and finds its partners; the climbing itself comes later.
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "hero/HeroTypes.h"

namespace engine {
template <class T>
class FieldList;
class GameObject;
}

namespace kurokumo {

class HeroMotor;
class HeroSwim;

class HeroClimb : public engine::Component {
  public:
    using ClimbState = HeroClimbState;

    bool canClimb = true;
    engine::LayerMask climbLayers = engine::LayerBit(9);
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

    static void Describe(engine::FieldList<HeroClimb>& fields);

  private:
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroSwim> hSwim;
    engine::Ref<engine::GameObject> obj;  // the unstuck button, tagged "1"
};

}  // namespace kurokumo
