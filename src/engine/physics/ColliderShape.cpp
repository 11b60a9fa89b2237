#include "engine/physics/ColliderShape.h"

#include <algorithm>

namespace engine {

ColliderShape ColliderShape::Scaled(const Vec3& scale) const {
    const Vec3 size = glm::abs(scale);
    ColliderShape scaled = *this;
    scaled.center = center * scale;
    scaled.halfExtents = halfExtents * size;
    switch (kind) {
        case Kind::Box:
            break;
        case Kind::Sphere:
            scaled.radius = radius * std::max({size.x, size.y, size.z});
            break;
        case Kind::Capsule: {
            const int axis = std::clamp(direction, 0, 2);
            const float across = std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
            scaled.radius = radius * across;
            scaled.height = height * size[axis];
            break;
        }
    }
    return scaled;
}

Vec3 ColliderShape::LocalHalfSize() const {
    switch (kind) {
        case Kind::Box:
            return halfExtents;
        case Kind::Sphere:
            return Vec3(radius);
        case Kind::Capsule: {
            Vec3 half(radius);
            half[std::clamp(direction, 0, 2)] = std::max(height * 0.5f, radius);
            return half;
        }
    }
    return Vec3(0.0f);
}

}  // namespace engine
