#pragma once
// The bones of the hero's skeleton that carry their own rigid body: kinematic triggers that
// follow the animation outside a ragdoll, solid bodies that fall inside one.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class Engine;
class Rigidbody;
class Transform;
}  // namespace engine

namespace kurokumo {

class RagdollBones {
  public:
    // Takes the active descendants of `hero` that have a rigid body, makes them kinematic
    // triggers, and keeps them from touching each other and the hero's own body.
    void Collect(engine::Engine& engine, engine::Transform& hero);

    // The last bone named "root" with both a body and a collider; null when there is none.
    engine::Transform* root() const { return root_.get(); }
    engine::Rigidbody* rootBody() const { return rootBody_.get(); }

    // Every bone falls freely from `velocity`.
    void GoLimp(const engine::Vec3& velocity);
    // Every bone follows its transform again, as a trigger.
    void Stiffen();
    void SetGravity(bool on);

  private:
    struct Bone {
        engine::Ref<engine::Rigidbody> body;
        engine::Ref<engine::Collider> collider;  // may be absent
    };
    std::vector<Bone> bones_;
    engine::Ref<engine::Transform> root_;
    engine::Ref<engine::Rigidbody> rootBody_;
};

}  // namespace kurokumo
