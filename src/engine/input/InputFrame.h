#pragma once
// What the input says for one rendered frame: the state of every control and the value of every
// axis. A source keeps one as its live state and hands out a copy each frame; the Input service
// merges the copies of all sources into the frame the game reads.
#include <map>
#include <string>
#include <string_view>

#include "engine/input/Control.h"
#include "engine/input/ControlState.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputFrame {
public:
    void Press(const Control& control);
    void Release(const Control& control);
    void Set(const Control& control, bool held) { held ? Press(control) : Release(control); }
    // Releases everything held, as when a device goes away.
    void ReleaseAll();
    void SetAxis(std::string_view name, float value);

    ControlState key(KeyCode key) const;
    ControlState button(std::string_view name) const;
    ControlState pointer() const { return pointer_; }
    float axis(std::string_view name) const;

    // Controls combine by "any"; an axis takes the value of larger magnitude.
    void Merge(const InputFrame& other);
    // Hands out this frame and starts the next one: went-down and went-up are cleared.
    InputFrame TakeFrame();

private:
    ControlState& Slot(const Control& control);

    std::map<KeyCode, ControlState> keys_;
    std::map<std::string, ControlState, std::less<>> buttons_;
    ControlState pointer_;
    std::map<std::string, float, std::less<>> axes_;
};

}  // namespace engine
