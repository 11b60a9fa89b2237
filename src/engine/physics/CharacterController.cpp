/*
 * Moves a capsule through the world by handing the motion to MoveCharacter, which calls back into
 * Sweep for each probe. Move then applies the resulting offset to the transform and keeps the
 * grounded state and velocity for later reads. The physics world is synced before the sweeps and
 * again after the move.
 */
#include "engine/physics/CharacterController.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

void CharacterController::Describe(FieldList<CharacterController>& fields) {
    DescribeCollider(fields);
    fields.field("center", &CharacterController::center)
        .field("radius", &CharacterController::radius)
        .positive()
        .field("height", &CharacterController::height)
        .positive()
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("skinWidth", &CharacterController::skinWidth);
}

// The axis is fixed at 1, the local y axis.
ColliderShape CharacterController::shape() const { return ColliderShape::Capsule(center, radius, height, 1); }

void CharacterController::Move(const Vec3& motion) {
    Transform& body = transform();
    const Vec3 origin = body.position();
    const float dt = time().deltaTime;
    // Without a world there is nothing to hit, so the motion is applied whole.
    if (!world()) {
        body.SetPosition(origin + motion);
        grounded_ = false;
        velocity_ = dt > 0.0f ? motion / dt : Vec3(0.0f);
        return;
    }
    world()->SyncController(*this);
    const Vec3 scale = body.lossyScale();
    // The sweeps work from the capsule's center, not the transform's origin: with center (0, 1,
    // 0), scale 2 and no rotation, start lies 2 m above origin.
    const Vec3 start = origin + body.rotation() * (center * scale);
    const float halfHeight = shape().Scaled(scale).height * 0.5f;
    const CharacterStep step =
        MoveCharacter(*this, {slopeLimit, stepOffset, skinWidth}, start, halfHeight, motion);
    grounded_ = step.grounded;
    // Only the offset is applied, which keeps the distance between origin and capsule center.
    body.SetPosition(origin + (step.position - start));
    // Uses the distance covered, not the one asked for, so walking into a wall reads as slow. A
    // zero time step gives zero velocity.
    velocity_ = dt > 0.0f ? (step.position - start) / dt : Vec3(0.0f);
    world()->SyncController(*this);
}

bool CharacterController::Sweep(const Vec3& from, const Vec3& direction, float distance,
                                SweepContact& contact) const {
    // Counted before the sweep, so misses cost too.
    ++sweeps_;
    RaycastHit hit;
    if (!world()->SweepController(*this, from, direction, distance, hit)) return false;
    contact = {hit.point, hit.normal, hit.distance};
    return true;
}

}  // namespace engine
