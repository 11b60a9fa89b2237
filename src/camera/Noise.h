#pragma once
// A smooth noise source in -1..1 that drifts with time: it walks through 2-D gradient noise
// from a random start point, `speed` units per second along both axes. Sampled on game time, it
// follows the same path at any frame rate.
#include "engine/core/Math.h"

namespace engine {
class Random;
}

namespace kurokumo {

class Noise {
public:
    Noise(float speed, engine::Random& random);

    // Moves on by `deltaTime` seconds and samples there.
    float Next(float deltaTime);

    engine::Vec2 seed;  // the current sample point
    float speed;        // units per second
};

}  // namespace kurokumo
