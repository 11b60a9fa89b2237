/*
 * Maps raw generator output to floats, integers and points; each call advances the shared
 * sequence, so call order matters for replay.
 */
#include "engine/core/Random.h"

namespace engine {

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 − 1 reaches 1.
    return static_cast<float>(generator_() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened to 64 bits because the span can exceed an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator_() % span));
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points outside the sphere are redrawn, so the number of draws varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace engine
