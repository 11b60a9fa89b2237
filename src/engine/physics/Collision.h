#pragma once
// What a collision callback learns about the contact that began.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vec3 point{0.0f};   // m, world space, between the two surfaces
    Vec3 normal{0.0f};  // unit, from the other collider towards this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// Seen from one side of the pair: every pointer names the other side. They stay valid for the
// callback only.
struct Collision {
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // null when the other side is static
    // m/s, the other side's velocity minus this side's, both taken before the step that made contact.
    Vec3 relativeVelocity{0.0f};
    std::vector<ContactPoint> contacts;
};

}  // namespace engine
