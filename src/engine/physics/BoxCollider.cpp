#include "engine/physics/BoxCollider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    ColliderShape box;
    box.kind = ColliderShape::Kind::Box;
    box.center = center;
    box.halfExtents = glm::abs(size) * 0.5f;
    return box;
}

}  // namespace engine
