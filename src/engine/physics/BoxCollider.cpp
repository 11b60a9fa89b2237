#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::shape() const { return ColliderShape::Box(center, size); }

}  // namespace engine
