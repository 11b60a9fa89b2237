#pragma once
// One way of stepping a benchmark world: through our physics layer or through raw Bullet.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace bench {

// What the enemies' moves have cost so far.
struct EnemyCost {
    std::uint64_t moves = 0;
    std::uint64_t sweeps = 0;  // shape sweeps made by those moves
};

class BenchRun {
public:
    virtual ~BenchRun() = default;
    // The per-step load and one physics step.
    virtual void Step() = 0;
    // Where the player, the enemies and the boxes are, in file order: both runs must agree.
    virtual std::vector<engine::Vec3> MovingPositions() const = 0;
    virtual EnemyCost enemyCost() const = 0;
};

}  // namespace bench
