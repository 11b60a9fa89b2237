#pragma once
// Private: ray casts, shape sweeps and overlap tests against a Bullet world, with our filter and
// the rule that whatever already overlaps the start shape is not reported.
#include <btBulletCollisionCommon.h>

#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

struct PhysicsBody;

struct QueryFilter {
    LayerMask mask = kAllLayers;
    bool hitTriggers = false;
    const PhysicsBody* ignore = nullptr;

    bool Accepts(const btCollisionObject* object) const;
};

// `direction` is a unit vector; `distance` is finite and positive.
bool CastRay(btCollisionWorld& world, const Vec3& origin, const Vec3& direction, float distance,
             const QueryFilter& filter, RaycastHit& hit);
bool CastConvex(btCollisionWorld& world, const btConvexShape& shape, const btTransform& start,
                const Vec3& direction, float distance, const QueryFilter& filter, RaycastHit& hit);
// Bodies that `shape` at `pose` overlaps, in id order.
std::vector<PhysicsBody*> Overlapping(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                                      const QueryFilter& filter);

}  // namespace engine
