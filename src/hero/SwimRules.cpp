/*
 * Pure functions of depth, speed and camera tilt: they keep no state, so they can be called in any
 * order. The stroke and dive rules expect the tilt already rounded, while PitchTarget takes it as
 * given.
 */
#include "hero/SwimRules.h"

#include <cmath>

namespace kurokumo::swim {

bool AtFloatDepth(float depth, float offsetToSurf) { return engine::EqualsTwoDecimals(depth, offsetToSurf); }

engine::Vec3 FloatAcceleration(float depth, float offsetToSurf, bool grounded, const engine::Vec3& lift) {
    if (depth > offsetToSurf) return lift;
    if (depth < offsetToSurf && !grounded) return lift * kSinkFactor;
    return engine::Vec3(0.0f);
}

engine::Vec3 LimitSpeed(const engine::Vec3& velocity, float dt) {
    if (glm::dot(velocity, velocity) <= kSpeedLimitSquared) return velocity;
    // At 3 m/s with dt 0.02 the blend is 0.08, giving 2.84 m/s. Clamping keeps a long step from
    // overshooting 1 m/s.
    return engine::Lerp(velocity, glm::normalize(velocity), engine::Clamp01(dt * kSpeedPullRate));
}

float CameraTilt(const engine::Vec3& cameraForward, const engine::Vec3& heroUp) {
    return engine::Angle(cameraForward, heroUp);
}

float RoundedTilt(float tilt) { return std::nearbyint(tilt); }

float StrokeStrength(float roundedTilt, float swimSpeed) {
    return roundedTilt > kSteepTilt ? swimSpeed * kFastStrokeFactor : swimSpeed;
}

bool Dives(float roundedTilt) { return roundedTilt > kDiveTilt; }

// A tilt of 120 gives 30 degrees; from 150 on the pitch jumps to 140.
float PitchTarget(float tilt) { return tilt < kSteepTilt ? tilt - 90.0f : kDeepestPitch; }

}  // namespace kurokumo::swim
