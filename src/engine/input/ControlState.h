#pragma once
// One control over one rendered frame: held at the frame's start, and whether it went down or up
// at any moment since the previous frame (both, for a press and release inside one frame).
namespace engine {

struct ControlState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;

    void Press() {
        if (held) return;
        held = true;
        wentDown = true;
    }
    void Release() {
        if (!held) return;
        held = false;
        wentUp = true;
    }
    void Merge(const ControlState& other) {
        held = held || other.held;
        wentDown = wentDown || other.wentDown;
        wentUp = wentUp || other.wentUp;
    }
};

}  // namespace engine
