#pragma once
namespace engine {

// Smooth 2-D gradient noise in [0, 1]; the same input always gives the same value.
float PerlinNoise(float x, float y);

}  // namespace engine
