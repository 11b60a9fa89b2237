#pragma once
// A pointer as a widget sees it: where it is in screen pixels and whether that is over the widget.
#include "engine/core/Math.h"

namespace engine {

struct UiPointer {
    int id = 0;
    Vec2 position{0.0f};  // screen pixels, y down
    bool inside = false;  // over the widget that holds it
};

}  // namespace engine
