/*
 * Moves a kinematic capsule through a Bullet world by handing the motion to the engine's character
 * code, which calls back into Sweep for each obstacle test. The resulting position is then written
 * to the collision object.
 */
#include "RawCharacter.h"

#include "RawQueries.h"

namespace bench {

namespace {

using engine::Vec3;

btTransform Upright(const Vec3& at) { return btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)); }

}  // namespace

RawCharacter::RawCharacter(btCollisionWorld& world, btCollisionObject& object, const btConvexShape& shape, float height)
    : world_(&world), object_(&object), shape_(&shape), height_(height) {}

Vec3 RawCharacter::position() const {
    const btVector3& origin = object_->getWorldTransform().getOrigin();
    return {origin.x(), origin.y(), origin.z()};
}

void RawCharacter::Move(const Vec3& motion) {
    // The position is the capsule's centre, so half the full height reaches its lowest point.
    const engine::CharacterStep step = engine::MoveCharacter(*this, settings, position(), height_ * 0.5f, motion);
    grounded_ = step.grounded;
    Place(step.position);
}

bool RawCharacter::Sweep(const Vec3& from, const Vec3& direction, float distance, engine::SweepContact& contact) const {
    // Counted before the cast, so sweeps that hit nothing are included.
    ++sweeps_;
    RawHit hit;
    // Its own object is ignored, as the capsule would otherwise hit itself.
    if (!RawCastConvex(*world_, *shape_, Upright(from), direction, distance, object_, hit)) return false;
    contact = {hit.point, hit.normal, hit.distance};
    return true;
}

void RawCharacter::Place(const Vec3& position) {
    object_->setWorldTransform(Upright(position));
    // The object moves outside the simulation step, so its broadphase box is refreshed by hand;
    // later sweeps in the same step would otherwise search the old place.
    world_->updateSingleAabb(object_);
}

}  // namespace bench
