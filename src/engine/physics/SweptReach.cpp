/*
 * Rules out objects that a convex shape cannot touch on a straight path, by a box built once in
 * the constructor and then by the gap between round shapes.
 */
#include "engine/physics/SweptReach.h"

namespace engine {

SweptReach::SweptReach(const btConvexShape& shape, const btTransform& start, const btVector3& motion,
                       btScalar slack)
    : round_(RoundShape::Of(shape, start)), motion_(motion), slack_(slack) {
    shape.getAabb(start, min_, max_);
    // The box grows to cover both ends of the path: 0 to 1 moved by 3 becomes 0 to 4.
    min_.setMin(min_ + motion);
    max_.setMax(max_ + motion);
    const btVector3 widen(slack, slack, slack);
    min_ -= widen;
    max_ += widen;
}

bool SweptReach::Reaches(const btCollisionObject& object) const {
    return Reaches(object, RoundShape::Of(*object.getCollisionShape(), object.getWorldTransform()));
}

bool SweptReach::Reaches(const btCollisionObject& object, const std::optional<RoundShape>& round) const {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    if (!TestAabbAgainstAabb2(min_, max_, min, max)) return false;
    // Unless both shapes are round, the box overlap alone decides.
    return !round_ || !round || SweptGap(*round_, motion_, *round) <= slack_;
}

}  // namespace engine
