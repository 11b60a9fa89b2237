#include "engine/physics/CapsuleCollider.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const { return ColliderShape::Capsule(center, radius, height, direction); }

}  // namespace engine
