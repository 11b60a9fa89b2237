#pragma once
// An axis-aligned box in world space, as a collider's bounds.
#include "engine/core/Math.h"

namespace engine {

struct Aabb {
    Vec3 center{0.0f};   // m
    Vec3 extents{0.0f};  // m, half the size on each axis

    Vec3 min() const { return center - extents; }
    Vec3 max() const { return center + extents; }
    Vec3 size() const { return extents * 2.0f; }
    bool Contains(const Vec3& point) const {
        const Vec3 offset = glm::abs(point - center);
        return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
    }
};

}  // namespace engine
