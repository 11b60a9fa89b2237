#pragma once
// One change of a pointer on the screen: the mouse, or one finger of a touch screen.
#include "engine/core/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    static constexpr int kMouse = -1;  // the mouse's id; fingers count from 0

    int id = kMouse;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0.0f};  // fractions of the screen, from the top left, y down
    bool touch = false;
};

}  // namespace engine
