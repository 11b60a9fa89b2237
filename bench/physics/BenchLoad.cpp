/*
 * Works out velocities from the arguments alone and leaves applying them to the caller: the player
 * is steered round a circle about the origin, and enemies head straight for him on the horizontal
 * plane.
 */
#include "BenchLoad.h"

#include <algorithm>

namespace bench {

namespace {
constexpr float kCircleRadius = 20.0f;   // m
constexpr float kCircleSpeed = 5.0f;     // m/s
constexpr float kMaxPull = 3.0f;         // m/s
constexpr float kMaxAcceleration = 30.0f;  // m/s²
constexpr float kJumpSpeed = 5.0f;       // m/s
constexpr long kJumpEvery = 200;         // steps
constexpr float kChaseSpeed = 3.5f;      // m/s
}  // namespace

PlayerPlan PlanPlayer(const engine::Vec3& position, const engine::Vec3& velocity, long step, bool grounded) {
    const engine::Vec3 flat(position.x, 0.0f, position.z);
    const float radius = glm::length(flat);
    // At the centre there is no outward direction, so a fixed one avoids dividing by zero.
    const engine::Vec3 outward = radius > 1e-4f ? flat / radius : engine::kRight;
    const engine::Vec3 along(-outward.z, 0.0f, outward.x);
    // At radius 21 the pull is -2 m/s, inwards; from 21.5 on it stays at -3.
    const float pull = std::clamp(-2.0f * (radius - kCircleRadius), -kMaxPull, kMaxPull);
    PlayerPlan plan;
    plan.wanted = along * kCircleSpeed + outward * pull;
    if (step == 0) return plan;
    engine::Vec3 change = plan.wanted - engine::Vec3(velocity.x, 0.0f, velocity.z);
    const float limit = kMaxAcceleration * kStep;
    if (glm::length(change) > limit) change *= limit / glm::length(change);
    // Added after the limit of 30 * 0.02 = 0.6 m/s, which would otherwise cut the jump down.
    if (grounded && step % kJumpEvery == 0) change.y += kJumpSpeed;
    plan.velocityChange = change;
    return plan;
}

engine::Vec3 ChaseVelocity(const engine::Vec3& position, const engine::Vec3& player) {
    engine::Vec3 toward = player - position;
    toward.y = 0.0f;
    const float distance = glm::length(toward);
    return distance > 1.0f ? toward / distance * kChaseSpeed : engine::Vec3(0.0f);
}

}  // namespace bench
