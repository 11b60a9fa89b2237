#pragma once
// An input device driven straight from a test: what is set now appears in the next frame.
#include <string_view>

#include "engine/input/InputSource.h"

namespace kurokumo::test {

class ScriptedInput : public engine::InputSource {
public:
    // Pressed and released within one frame: went down in it, not held after it.
    void Tap(engine::KeyCode key) {
        live_.Press(key);
        live_.Release(key);
    }
    void Hold(engine::KeyCode key) { live_.Press(key); }
    void Release(engine::KeyCode key) { live_.Release(key); }
    // Kept until set again.
    void SetAxis(std::string_view name, float value) { live_.SetAxis(name, value); }

    engine::InputFrame TakeFrame(float) override { return live_.TakeFrame(); }

private:
    engine::InputFrame live_;
};

}  // namespace kurokumo::test
