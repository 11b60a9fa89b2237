#pragma once
// How an upright capsule moves by its own sweeps, whoever does the sweeping: it walks level and
// slides along what it meets, climbs (rises by the step height, walks, comes down) only against
// something low enough to step onto, and ends knowing whether it stands on walkable ground.
#include "engine/core/Math.h"

namespace engine {

struct SweepContact {
    Vec3 point{0.0f};       // m, world space
    Vec3 normal{0.0f};      // unit, away from what was hit
    float distance = 0.0f;  // m along the sweep
};

// Sweeps the capsule from `from` (its centre) along the unit `direction` for `distance` (m),
// passing over whatever it starts in.
class CapsuleSweeper {
public:
    virtual ~CapsuleSweeper() = default;
    virtual bool Sweep(const Vec3& from, const Vec3& direction, float distance, SweepContact& contact) const = 0;
};

struct CharacterSettings {
    float slopeLimit = 45.0f; // degrees, steepest ground that counts as floor
    float stepOffset = 0.3f;  // m, highest step climbed without help
    float skinWidth = 0.02f;  // m, gap kept to whatever it touches
};

struct CharacterStep {
    Vec3 position{0.0f};  // m, the capsule's centre after the move
    bool grounded = false;
};

// Moves the capsule centred at `start`, `halfHeight` (m) from its centre to either end, by `motion` (m).
CharacterStep MoveCharacter(const CapsuleSweeper& sweeper, const CharacterSettings& settings, const Vec3& start,
                            float halfHeight, const Vec3& motion);

}  // namespace engine
