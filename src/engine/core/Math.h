#pragma once
// Vector types and the small helpers the game code shares. Axes: +x right, +y up, +z forward;
// a positive yaw turns forward towards right. Angles in the API are degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline const Quat kIdentity{1, 0, 0, 0};

// lerp with t clamped to [0, 1].
float Lerp(float a, float b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float InverseLerp(float a, float b, float value);
float Clamp01(float value);
float MoveTowards(float current, float target, float maxDelta);
// Shortest signed difference target − current in degrees, in (−180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);

// Two floats are equal when both print the same with two decimals.
bool EqualsTwoDecimals(float a, float b);

// Rotation by Euler angles in degrees: z first, then x, then y (each about the world axis).
Quat EulerToQuat(const Vec3& degrees);
// The inverse of EulerToQuat, each angle in [0, 360).
Vec3 QuatToEuler(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat Slerp(const Quat& a, const Quat& b, float t);
// Angle between two rotations in degrees.
float Angle(const Quat& a, const Quat& b);
// Angle between two vectors in degrees, 0..180.
float Angle(const Vec3& a, const Vec3& b);
Vec3 ProjectOnPlane(const Vec3& v, const Vec3& normal);
Vec3 NormalizedOrZero(const Vec3& v);

}  // namespace engine
