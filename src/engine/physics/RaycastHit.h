#pragma once
// The first thing a physics query met.
#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Vec3 point{0.0f};     // m, world space
    Vec3 normal{0.0f};    // unit, the surface normal at the point
    float distance = 0.0f;  // m travelled by the ray or swept shape before the hit
    Collider* collider = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached rigid body, if any
};

}  // namespace engine
