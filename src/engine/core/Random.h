#pragma once
// The one random source of a game run. Seeded, so a run can be replayed exactly; the mapping from
// generator output to numbers is our own, so it does not change with the standard library.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 0) : generator_(seed) {}
    void Seed(std::uint32_t seed) { generator_.seed(seed); }

    // Uniform in [0, 1].
    float Value();
    // Uniform in [min, max].
    float Range(float min, float max);
    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int maxExclusive);
    Vec3 InsideUnitSphere();

private:
    std::mt19937 generator_;
};

}  // namespace engine
