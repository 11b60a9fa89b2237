#pragma once
// Private: a sphere or a capsule as a core segment with a radius around it, so that whether two of
// them overlap is a closed form rather than a run of Bullet's narrow phase (which, for a shape
// deep inside another, means its slow penetration solver).
#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine {

struct RoundShape {
    btVector3 a{0, 0, 0};  // m, world space: one end of the core segment
    btVector3 b{0, 0, 0};  // m, the other end (the same point for a sphere)
    btScalar radius = 0;   // m

    // `shape` at `pose` when it is a sphere or a capsule; none for any other shape.
    static std::optional<RoundShape> Of(const btCollisionShape& shape, const btTransform& pose);
};

// The gap between the two surfaces; negative when they overlap.
btScalar Gap(const RoundShape& first, const RoundShape& second);
// The smallest gap between `other` and `moving` anywhere along its straight `motion` (m).
btScalar SweptGap(const RoundShape& moving, const btVector3& motion, const RoundShape& other);

}  // namespace engine
