#pragma once
// The limp body of a ragdoll in water: every bone body below its float line, a little under the
// surface, is buoyed with its gravity off, those above it fall, all tumble and move against the
// water's drag. Gravity comes
// back to every bone it took it from once the body leaves the water or the ragdoll ends.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Random;
class Rigidbody;
class Transform;
}  // namespace engine

namespace kurokumo {

struct SwimRagdollSettings {
    float surfaceY = 0.0f;         // m, world height of the water surface
    float waterDrag = 1.4f;        // 1/s
    engine::Vec3 lift{0.0f, 2.0f, 0.0f};  // m/s², the swimmer's; bones get kBoneLiftFactor of it
};

class SwimRagdoll {
  public:
    static constexpr float kBoneLiftFactor = 3.0f;
    static constexpr float kTumble = 30.0f;  // rad/s², largest random angular acceleration
    // m under the surface: a limp body floats mostly submerged, and the hero kept on it stays
    // in the water instead of bobbing in and out at the surface.
    static constexpr float kFloatLine = 0.3f;

    // One physics step of the float for the dynamic bodies of `bones`.
    void Float(const std::vector<engine::Ref<engine::Transform>>& bones, const SwimRagdollSettings& water,
               engine::Random& random);
    // Gives gravity back to every bone the float took it from.
    void Release();
    bool holdsBones() const { return !weightless_.empty(); }

  private:
    void Weightless(engine::Rigidbody& body);

    std::vector<engine::Ref<engine::Rigidbody>> weightless_;  // bodies whose gravity the float took
};

}  // namespace kurokumo
