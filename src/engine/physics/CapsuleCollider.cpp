#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CapsuleCollider::shape() const {
    ColliderShape capsule;
    capsule.kind = ColliderShape::Kind::Capsule;
    capsule.center = center;
    capsule.radius = std::abs(radius);
    capsule.height = std::abs(height);
    capsule.direction = std::clamp(direction, 0, 2);
    return capsule;
}

}  // namespace engine
