/*
 * Scalar, angle, vector and quaternion helpers, all free of shared state. Interpolation clamps its
 * factor through Clamp01, and the vector code goes through NormalizedOrZero so that tiny input
 * gives zero rather than NaN. Degrees are turned into radians only around the glm and
 * trigonometric calls.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

// A reversed range works too: a = 10, b = 0, value = 2.5 gives -7.5 / -10 = 0.75. An empty range
// gives 0 instead of dividing by zero.
float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

// From 350 to 10 the raw difference is -340, and adding 360 gives 20. A half turn comes out as
// +180 in both directions.
float DeltaAngle(float current, float target) {
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

bool EqualsTwoDecimals(float a, float b) {
    char left[64];
    char right[64];
    std::snprintf(left, sizeof left, "%.2f", static_cast<double>(a));
    std::snprintf(right, sizeof right, "%.2f", static_cast<double>(b));
    return std::strcmp(left, right) == 0;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), NormalizedOrZero(axis));
}

Quat EulerToQuat(const Vec3& degrees) {
    // The rightmost factor acts first, so the order of this product fixes the z, x, y order that
    // QuatToEuler relies on.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

namespace {
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // fmod can hand back exactly 360 after rounding.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Vec3 QuatToEuler(const Quat& q) {
    // r(row, col) of R = Ry · Rx · Rz; glm matrices are column-major.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto r = [&m](int row, int col) { return m[col][row]; };
    // r(1, 2) is -sin x. The clamp keeps rounding from pushing it past 1, where asin returns NaN.
    const float sinX = std::clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    // The other entries used here carry a factor cos x, which nearly vanishes within about 0.26
    // degrees of a pitch of ±90, leaving atan2 nothing reliable to work on.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-r(2, 0), r(0, 0));
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = NormalizedOrZero(forward);
    if (f == Vec3(0.0f)) return kIdentity;
    Vec3 right = glm::cross(up, f);
    if (glm::dot(right, right) < 1e-12f) {
        // Looking along `up`: any right axis will do, keep it stable.
        right = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
    }
    right = glm::normalize(right);
    const Vec3 trueUp = glm::cross(f, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

float Angle(const Quat& a, const Quat& b) {
    // atan2 keeps its precision for nearly equal rotations, where acos of the dot loses it.
    const Quat d = glm::inverse(a) * b;
    // The absolute value treats q and -q as the same rotation and keeps the result within 0..180.
    return glm::degrees(2.0f * std::atan2(glm::length(Vec3(d.x, d.y, d.z)), std::abs(d.w)));
}

float Angle(const Vec3& a, const Vec3& b) {
    const float denominator = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denominator < 1e-15f) return 0.0f;
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)));
}

Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal) {
    const float lengthSquared = glm::dot(normal, normal);
    if (lengthSquared < 1e-15f) return v;
    // Dividing by the squared length lets the normal have any length: v = (1, 2, 0) with normal
    // (0, 2, 0) gives (1, 0, 0).
    return v - normal * (glm::dot(v, normal) / lengthSquared);
}

Vec3 NormalizedOrZero(const Vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec3(0.0f);
}

}  // namespace engine
