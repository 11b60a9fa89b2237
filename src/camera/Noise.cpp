/*
 * A random start point per instance keeps separate noises from moving in step; Next rescales the
 * sample, so 0.5 becomes 0.
 */
#include "camera/Noise.h"

#include "engine/core/PerlinNoise.h"
#include "engine/core/Random.h"

namespace kurokumo {

Noise::Noise(float speed, engine::Random& random) : speed(speed) {
    const float x = random.Value();
    seed = {x, random.Value()};
}

float Noise::Next(float deltaTime) {
    seed += engine::Vec2(1.0f) * speed * deltaTime;
    return 2.0f * engine::PerlinNoise(seed.x, seed.y) - 1.0f;
}

}  // namespace kurokumo
