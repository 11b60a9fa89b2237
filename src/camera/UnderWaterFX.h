#pragma once
// Gives the view an underwater look while the camera is in water: a small trigger sphere on the
// camera object meets water volumes (any collider on the water layer), and one frame after it
// enters the first of them the camera's blur and glow come on; one frame after it leaves the last
// one they go off. Needs a Blur, a Glow, a SphereCollider and a Rigidbody on its own object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hero/WaterContacts.h"

namespace engine {
class Blur;
class Glow;
class SphereCollider;
}  // namespace engine

namespace kurokumo {

class UnderWaterFX : public engine::Component {
  public:
    static constexpr int waterLayer = 4;
    static constexpr float sphereRadius = 0.2f;  // m

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  private:
    engine::Coroutine On();
    engine::Coroutine Off();

    engine::Ref<engine::Blur> bE;
    engine::Ref<engine::Glow> gE;
    engine::Ref<engine::SphereCollider> sC;
    WaterContacts water;
};

}  // namespace kurokumo
