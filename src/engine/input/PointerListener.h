#pragma once
// Something on the screen that pointers can press: widgets, on-screen controls.
#include "engine/input/PointerEvent.h"

namespace engine {

class PointerListener {
public:
    virtual ~PointerListener() = default;
    // For a Down: true when the listener takes the pointer; its moves and its release then go to
    // this listener alone. Moves and releases of a taken pointer: the answer is ignored.
    virtual bool OnPointer(const PointerEvent& event) = 0;
};

}  // namespace engine
