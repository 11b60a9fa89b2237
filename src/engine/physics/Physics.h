#pragma once
// Physics queries and settings, reached through the engine. Every query returns the nearest hit
// along its path; a collider that already overlaps the start shape (or holds the ray's origin)
// is not reported. Layer masks select colliders by their object's layer.
#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Engine;

namespace Physics {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool Raycast(Engine& engine, const Vec3& origin, const Vec3& direction, RaycastHit& hit,
             float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
             QueryTriggers triggers = QueryTriggers::Ignore);
// A ray from `start` to `end`.
bool Linecast(Engine& engine, const Vec3& start, const Vec3& end, RaycastHit& hit,
              LayerMask mask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Ignore);
bool SphereCast(Engine& engine, const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit,
                float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                QueryTriggers triggers = QueryTriggers::Ignore);
// A capsule whose cap centres are `point1` and `point2`, along any axis.
bool CapsuleCast(Engine& engine, const Vec3& point1, const Vec3& point2, float radius, const Vec3& direction,
                 RaycastHit& hit, float maxDistance = kInfinity, LayerMask mask = kDefaultRaycastLayers,
                 QueryTriggers triggers = QueryTriggers::Ignore);
// Colliders touching or inside the sphere, in creation order.
std::vector<Collider*> OverlapSphere(Engine& engine, const Vec3& center, float radius,
                                     LayerMask mask = kAllLayers, QueryTriggers triggers = QueryTriggers::Ignore);

// Colliders on the two layers stop touching each other (contacts and triggers); queries still
// see them.
void IgnoreLayerCollision(Engine& engine, int layerA, int layerB, bool ignore = true);
bool GetIgnoreLayerCollision(Engine& engine, int layerA, int layerB);

}  // namespace Physics
}  // namespace engine
