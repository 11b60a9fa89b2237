#pragma once
// The geometry of a collider in its object's local space, before scale.
#include "engine/core/Math.h"

namespace engine {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center{0.0f};       // m, local offset from the object's origin
    Vec3 halfExtents{0.5f};  // m, box only
    float radius = 0.5f;     // m, sphere and capsule
    float height = 2.0f;     // m, capsule end to end, caps included
    int direction = 1;       // capsule axis: 0 = x, 1 = y, 2 = z

    bool operator==(const ColliderShape&) const = default;

    // Negative sizes count as their magnitude; a capsule axis outside 0..2 is clamped.
    static ColliderShape Box(const Vec3& center, const Vec3& size);
    static ColliderShape Sphere(const Vec3& center, float radius);
    static ColliderShape Capsule(const Vec3& center, float radius, float height, int direction);

    // The same shape under a lossy scale: boxes scale per axis, spheres by the largest axis,
    // capsules along their axis for the height and by the larger cross axis for the radius.
    ColliderShape Scaled(const Vec3& scale) const;
    // Half size of the local box that holds the shape (scaled).
    Vec3 LocalHalfSize() const;
};

}  // namespace engine
