#pragma once
// Makes the hero swim in "WaterTrigger" volumes. For now it holds its scene fields, the flag others
// read and its swim event, and finds its partners; the swimming itself comes later.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "hero/HeroTypes.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class HeroClimb;
class HeroMotor;
class HeroPhysic;

class HeroSwim : public engine::Component {
  public:
    bool canSwim = true;
    float swimSpeed = 2.5f;      // m/s², stroke acceleration
    float rotationSpeed = 1.0f;  // degrees per unit of "Mouse X" per second; also the pitch blend rate
    float waterDrag = 1.4f;      // 1/s in water
    float offsetToSurf = 1.6f;   // m of the hero's origin below the water surface
    bool isSwimming = false;
    engine::Vec3 liftVector{0.0f, 2.0f, 0.0f};  // m/s², buoyancy

    SwimDelegate doSwimDel;

    void Start() override;

    static void Describe(engine::FieldList<HeroSwim>& fields);

  private:
    engine::Ref<HeroMotor> hMove;
    engine::Ref<HeroPhysic> hPhys;
    engine::Ref<HeroClimb> hClimb;
    engine::Ref<engine::Transform> rootB;  // the skeleton's root bone
};

}  // namespace kurokumo
