#pragma once
// Private: what a convex sweep can reach. The broadphase keeps padded boxes, so it offers bodies
// the sweep passes clear of (the floor under a level walk, neighbours beside it); the tight box
// around the path, and for a sphere or capsule against another the exact gap along it, pass those
// over before Bullet's narrow phase runs.
#include <btBulletCollisionCommon.h>

#include <optional>

#include "engine/physics/RoundShape.h"

namespace engine {

class SweptReach {
public:
    // `slack` widens the reach: what lies within it of the path still counts.
    SweptReach(const btConvexShape& shape, const btTransform& start, const btVector3& motion, btScalar slack);

    bool Reaches(const btCollisionObject& object) const;
    // The same, for a caller that has already found the object's round shape.
    bool Reaches(const btCollisionObject& object, const std::optional<RoundShape>& round) const;

private:
    btVector3 min_, max_;
    std::optional<RoundShape> round_;
    btVector3 motion_;
    btScalar slack_;
};

}  // namespace engine
