#pragma once
// Ray casts and shape sweeps by plain Bullet calls, keeping the rule our queries promise: whatever
// already overlaps the start shape is not reported.
#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

namespace bench {

struct RawHit {
    const btCollisionObject* object = nullptr;
    engine::Vec3 point{0.0f};
    engine::Vec3 normal{0.0f};  // unit, world space
    float distance = 0.0f;      // m
};

// `direction` is a unit vector; `distance` is positive. `ignore` is never hit (may be null).
bool RawCastRay(btCollisionWorld& world, const engine::Vec3& origin, const engine::Vec3& direction, float distance,
                RawHit& hit);
bool RawCastConvex(btCollisionWorld& world, const btConvexShape& shape, const btTransform& start,
                   const engine::Vec3& direction, float distance, const btCollisionObject* ignore, RawHit& hit);

}  // namespace bench
