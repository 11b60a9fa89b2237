#include "engine/physics/SphereCollider.h"

namespace engine {

ColliderShape SphereCollider::shape() const { return ColliderShape::Sphere(center, radius); }

}  // namespace engine
