#pragma once
// The shape a query moves through the world: a point (ray), a sphere or a capsule.
#include "engine/core/Math.h"

namespace engine {

struct SweepShape {
    enum class Kind { Point, Sphere, Capsule };
    Kind kind = Kind::Point;
    Vec3 center{0.0f};       // m, where the sweep starts
    float radius = 0.0f;     // m
    Vec3 halfSegment{0.0f};  // m, capsule: from its centre to one end centre

    static SweepShape Point(const Vec3& at) { return {Kind::Point, at, 0.0f, Vec3(0.0f)}; }
    static SweepShape Sphere(const Vec3& at, float radius) { return {Kind::Sphere, at, radius, Vec3(0.0f)}; }
    static SweepShape Capsule(const Vec3& end1, const Vec3& end2, float radius) {
        return {Kind::Capsule, (end1 + end2) * 0.5f, radius, (end2 - end1) * 0.5f};
    }
};

}  // namespace engine
