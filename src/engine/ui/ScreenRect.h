#pragma once
// A rectangle on the screen in pixels, y down from the top left.
#include "engine/core/Math.h"

namespace engine {

struct ScreenRect {
    Vec2 min{0.0f};
    Vec2 max{0.0f};

    Vec2 size() const { return max - min; }
    Vec2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    // The point at fractions of the rectangle: (0, 0) its top left, (1, 1) its bottom right.
    Vec2 At(Vec2 fraction) const { return min + fraction * size(); }
};

}  // namespace engine
