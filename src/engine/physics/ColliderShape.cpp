/*
 * Builds box, sphere and capsule descriptions with non-negative sizes, applies an object's scale
 * to them and measures their local half size. Scaled returns a copy, so its result can feed
 * LocalHalfSize without touching the source shape.
 */
#include "engine/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape ColliderShape::Box(const Vec3& center, const Vec3& size) {
    ColliderShape box;
    box.kind = Kind::Box;
    box.center = center;
    box.halfExtents = glm::abs(size) * 0.5f;
    return box;
}

ColliderShape ColliderShape::Sphere(const Vec3& center, float radius) {
    ColliderShape sphere;
    sphere.kind = Kind::Sphere;
    sphere.center = center;
    sphere.radius = std::abs(radius);
    return sphere;
}

ColliderShape ColliderShape::Capsule(const Vec3& center, float radius, float height, int direction) {
    ColliderShape capsule;
    capsule.kind = Kind::Capsule;
    capsule.center = center;
    capsule.radius = std::abs(radius);
    capsule.height = std::abs(height);
    capsule.direction = std::clamp(direction, 0, 2);
    return capsule;
}

ColliderShape ColliderShape::Scaled(const Vec3& scale) const {
    const Vec3 size = glm::abs(scale);
    ColliderShape scaled = *this;
    // The centre keeps the sign of the scale, so a mirrored object mirrors its offset, while sizes
    // use the magnitude.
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
            // The modulo picks the two axes other than the capsule's own: for axis 1 they are 2
            // and 0, so scale (2, 3, 1) doubles the radius and triples the height.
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
            // A capsule shorter than its two caps still measures a full sphere: height 0.6 with
            // radius 0.5 gives 0.5, not 0.3.
            half[std::clamp(direction, 0, 2)] = std::max(height * 0.5f, radius);
            return half;
        }
    }
    return Vec3(0.0f);
}

}  // namespace engine
