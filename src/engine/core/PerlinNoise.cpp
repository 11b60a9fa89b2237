/*
 * Computes gradient noise by hashing the four corners of the cell around a point to directions and
 * blending their contributions. The shuffle table is built at compile time from a constant start
 * value, so there is no state to seed.
 */
#include "engine/core/PerlinNoise.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// A fixed shuffle of 0..255, doubled so lookups never wrap.
constexpr std::array<unsigned char, 256> kShuffle = [] {
    std::array<unsigned char, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
    unsigned state = 0x9E3779B9u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        // Uses the higher bits, because the low bits of such a generator repeat after short
        // periods.
        const int j = static_cast<int>((state >> 8) % static_cast<unsigned>(i + 1));
        std::swap(table[i], table[j]);
    }
    return table;
}();

// The masks also fold negative coordinates, -1 becoming 255, so the pattern repeats every 256
// cells.
int Hash(int x, int y) { return kShuffle[(kShuffle[x & 255] + y) & 255]; }

// Runs from 0 to 1 with zero slope at both ends, which hides the cell borders; 0.5 maps to 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Gradient(int hash, float x, float y) {
    // Eight directions; their dot products keep the result within about ±1.
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

// At whole coordinates the offsets and weights are zero, so the result is exactly 0.5.
float PerlinNoise(float x, float y) {
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float dx = x - fx;
    const float dy = y - fy;
    const float u = Fade(dx);
    const float v = Fade(dy);
    const float n00 = Gradient(Hash(ix, iy), dx, dy);
    const float n10 = Gradient(Hash(ix + 1, iy), dx - 1.0f, dy);
    const float n01 = Gradient(Hash(ix, iy + 1), dx, dy - 1.0f);
    const float n11 = Gradient(Hash(ix + 1, iy + 1), dx - 1.0f, dy - 1.0f);
    const float nx0 = n00 + (n10 - n00) * u;
    const float nx1 = n01 + (n11 - n01) * u;
    const float n = nx0 + (nx1 - nx0) * v;
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace engine
