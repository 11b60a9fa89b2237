#pragma once
#include <algorithm>

namespace engine {

// Texels of the shadow map, from (x0, y0) up to but not including (x1, y1).
struct TexelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    TexelRect Union(const TexelRect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return {std::min(x0, other.x0), std::min(y0, other.y0), std::max(x1, other.x1), std::max(y1, other.y1)};
    }
    // `by` texels more each way, within a map of `mapSize` a side.
    TexelRect Grown(int by, int mapSize) const {
        return {std::max(x0 - by, 0), std::max(y0 - by, 0), std::min(x1 + by, mapSize), std::min(y1 + by, mapSize)};
    }
        bool Meets(const TexelRect& other) const { return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1; }
};

}  // namespace engine
