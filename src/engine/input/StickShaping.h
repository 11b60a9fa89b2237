#pragma once
// What every stick does with its raw deflection, on a controller or on the screen.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/input/InputFrame.h"

namespace engine {

// Per axis, so that pushing a stick sideways leaves no forward residue; rescaled so that leaving
// the dead zone starts from 0 rather than jumping.
inline float ApplyDeadZone(float value, float deadZone) {
    const float magnitude = std::fabs(value);
    if (magnitude <= deadZone) return 0.0f;
    return std::copysign((std::min(magnitude, 1.0f) - deadZone) / (1.0f - deadZone), value);
}

// A movement stick also holds W/S/A/D, so double-tap evades and the stop on releasing W work as
// on a keyboard. Two thresholds, so a stick resting near one cannot chatter into false double taps.
inline void FollowStickKeys(InputFrame& live, Vec2 move, float press, float release) {
    const auto follow = [&](KeyCode key, float deflection) {
        if (deflection > press) live.Press(key);
        if (deflection < release) live.Release(key);
    };
    follow(KeyCode::W, move.y);
    follow(KeyCode::S, -move.y);
    follow(KeyCode::D, move.x);
    follow(KeyCode::A, -move.x);
}

}  // namespace engine
