#include "engine/physics/SphereCollider.h"

#include <cmath>

namespace engine {

ColliderShape SphereCollider::shape() const {
    ColliderShape sphere;
    sphere.kind = ColliderShape::Kind::Sphere;
    sphere.center = center;
    sphere.radius = std::abs(radius);
    return sphere;
}

}  // namespace engine
