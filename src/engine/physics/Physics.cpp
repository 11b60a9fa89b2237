/*
 * Passes physics queries and layer settings on to the PhysicsWorld service, which is fetched from
 * the engine on each call, so nothing is stored here. Ray, sphere and capsule casts wrap their
 * starting volume in a SweepShape and share the world's single Cast, so argument checks and limits
 * are the same for the three.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SweepShape.h"

namespace engine::Physics {

bool Raycast(Engine& engine, const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
             LayerMask mask, QueryTriggers triggers) {
    return engine.Service<PhysicsWorld>().Cast(SweepShape::Point(origin), direction, maxDistance, mask, triggers,
                                               hit);
}

bool Linecast(Engine& engine, const Vec3& start, const Vec3& end, RaycastHit& hit, LayerMask mask,
              QueryTriggers triggers) {
    // The unscaled difference serves as the direction because Cast divides by its length; that
    // length is also the range. From (0,0,0) to (3,4,0) the ray reaches 5. Equal points give a
    // zero length, which Cast answers with false.
    return Raycast(engine, start, end - start, hit, glm::length(end - start), mask, triggers);
}

bool SphereCast(Engine& engine, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return engine.Service<PhysicsWorld>().Cast(SweepShape::Sphere(origin, radius), direction, maxDistance, mask,
                                               triggers, hit);
}

bool CapsuleCast(Engine& engine, const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                 RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return engine.Service<PhysicsWorld>().Cast(SweepShape::Capsule(point1, point2, radius), direction, maxDistance,
                                               mask, triggers, hit);
}

std::vector<Collider*> OverlapSphere(Engine& engine, const Vec3& center, float radius, LayerMask mask,
                                     QueryTriggers triggers) {
    return engine.Service<PhysicsWorld>().OverlapSphere(center, radius, mask, triggers);
}

void IgnoreLayerCollision(Engine& engine, int layerA, int layerB, bool ignore) {
    engine.Service<PhysicsWorld>().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool GetIgnoreLayerCollision(Engine& engine, int layerA, int layerB) {
    return engine.Service<PhysicsWorld>().GetIgnoreLayerCollision(layerA, layerB);
}

}  // namespace engine::Physics
