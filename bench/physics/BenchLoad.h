#pragma once
// The per-step load both runs apply: how the player is steered and how enemies chase it.
#include "engine/core/Math.h"

namespace bench {

inline constexpr float kStep = 0.02f;  // s

struct PlayerPlan {
    engine::Vec3 wanted{0.0f};          // m/s
    engine::Vec3 velocityChange{0.0f};  // m/s, to apply this step
};

// `step` counts from 0; `grounded` is the result of this step's ground ray.
PlayerPlan PlanPlayer(const engine::Vec3& position, const engine::Vec3& velocity, long step, bool grounded);
// Horizontal chase velocity of an enemy at `position` towards `player`.
engine::Vec3 ChaseVelocity(const engine::Vec3& position, const engine::Vec3& player);

inline constexpr float kPlayerRayLength = 1.5f;     // m
inline constexpr float kSweepRadius = 0.35f;        // m
inline constexpr float kSweepCylinder = 0.9f;       // m
inline constexpr float kSweepLift = 0.1f;           // m above the player's centre
inline constexpr float kSweepLookAhead = 0.5f;      // s
inline constexpr float kEnemyGravity = 9.8f;        // m/s²

}  // namespace bench
