#pragma once
// Reads any kind of control from a frame, for tables that mix keys, buttons and the pointer.
#include <variant>

#include "engine/input/InputFrame.h"

namespace engine::testing {

inline ControlState StateOf(const InputFrame& frame, const Control& control) {
    struct Visitor {
        const InputFrame& frame;
        ControlState operator()(KeyCode key) const { return frame.key(key); }
        ControlState operator()(const std::string& name) const { return frame.button(name); }
        ControlState operator()(PrimaryPointer) const { return frame.pointer(); }
    };
    return std::visit(Visitor{frame}, control);
}

}  // namespace engine::testing
