#pragma once
// The numbers of swimming that need no scene: how the float holds its depth, how fast a swimmer
// may go, and how the camera's tilt turns strokes into dives and pitches the body.
#include "engine/core/Math.h"

namespace kurokumo::swim {

inline constexpr float kSinkFactor = -1.5f;        // of the lift, pulling a swimmer too near the surface down
inline constexpr float kSpeedLimitSquared = 6.0f;  // (m/s)², beyond it the speed is pulled back
inline constexpr float kSpeedPullRate = 4.0f;      // 1/s, towards a speed of 1 m/s
inline constexpr float kDiveTilt = 140.0f;         // degrees of camera tilt beyond which strokes push down
inline constexpr float kSteepTilt = 150.0f;        // degrees: the camera looks steeply down, strokes are stronger
inline constexpr float kFastStrokeFactor = 3.0f;
inline constexpr float kDeepestPitch = 140.0f;     // degrees of body pitch when the camera looks steeply down
inline constexpr float kLowestPitch = 5.0f;        // degrees; at or below it the body is not pitched

// A depth that prints as the float depth with two decimals counts as reached.
bool AtFloatDepth(float depth, float offsetToSurf);
// The acceleration that brings a swimmer `depth` below the surface back to `offsetToSurf`: the
// lift when deeper, the lift reversed and stronger when shallower, unless standing on the ground.
engine::Vec3 FloatAcceleration(float depth, float offsetToSurf, bool grounded, const engine::Vec3& lift);
// A velocity above the limit blends towards its direction at 1 m/s by dt × the pull rate.
engine::Vec3 LimitSpeed(const engine::Vec3& velocity, float dt);

// Degrees between where the camera looks and the swimmer's up: 90 level, 180 straight down.
float CameraTilt(const engine::Vec3& cameraForward, const engine::Vec3& heroUp);
// The tilt to the nearest whole degree, halves to the even neighbour.
float RoundedTilt(float tilt);
float StrokeStrength(float roundedTilt, float swimSpeed);
bool Dives(float roundedTilt);
// The body pitch the camera's tilt asks for, in degrees (negative when it looks up).
float PitchTarget(float tilt);

}  // namespace kurokumo::swim
