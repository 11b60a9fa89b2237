/*
 * Collects key, button, touch and mouse calls in a live frame and hands out a copy in TakeFrame.
 * Keys and buttons change the live frame at once, while mouse and wheel movement adds up until
 * TakeFrame publishes the totals. The movement axes are worked out there from the keys still held.
 */
#include "engine/input/KeyboardMouseSource.h"

#include <array>

#include "engine/input/InputNames.h"

namespace engine {
namespace {

struct KeyButton {
    KeyCode key;
    std::string_view button;
};
constexpr std::array kKeyButtons{
    KeyButton{KeyCode::Space, input_names::kJump},
    KeyButton{KeyCode::X, input_names::kWalk},
    KeyButton{KeyCode::V, input_names::kSneak},
};

}  // namespace

InputFrame KeyboardMouseSource::TakeFrame(float) {
    using namespace input_names;
    live_.SetAxis(kHorizontal, KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow));
    live_.SetAxis(kVertical, KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow));
    live_.SetAxis(kMouseX, mouseX_);
    live_.SetAxis(kMouseY, mouseY_);
    live_.SetAxis(kMouseScrollWheel, scroll_);
    // Without this reset the same movement would be reported again in the next frame.
    mouseX_ = mouseY_ = scroll_ = 0.0f;
    return live_.TakeFrame();
}

void KeyboardMouseSource::SetKey(KeyCode key, bool down) {
    // A repeated down for a held key changes nothing, so key repeat makes no new press.
    live_.Set(key, down);
    for (const KeyButton& binding : kKeyButtons) {
        if (binding.key == key) live_.Set(std::string(binding.button), down);
    }
}

void KeyboardMouseSource::SetMouseButton(MouseButton button, bool down) {
    if (button == MouseButton::Left) {
        live_.Set(std::string(input_names::kFire1), down);
        leftMouseHeld_ = down;
        UpdatePointer();
    } else if (button == MouseButton::Right) {
        live_.Set(std::string(input_names::kFire2), down);
    }
}

void KeyboardMouseSource::SetFinger(std::int64_t touch, std::int64_t finger, bool down) {
    if (down) {
        // The set ignores a second down of the same finger, and lifting an unknown one has no
        // effect.
        fingers_.insert({touch, finger});
    } else {
        fingers_.erase({touch, finger});
    }
    UpdatePointer();
}

void KeyboardMouseSource::MoveMouse(float pixelsRight, float pixelsDown) {
    mouseX_ += pixelsRight * mouseSensitivity;
    // With the default sensitivity, 20 pixels down adds -2.
    mouseY_ -= pixelsDown * mouseSensitivity;  // up is positive
}

void KeyboardMouseSource::TurnWheel(float notchesAway) { scroll_ += notchesAway * wheelStep; }

// The left button and all fingers share one pointer, which is released only when the last of them
// lets go.
void KeyboardMouseSource::UpdatePointer() { live_.Set(PrimaryPointer{}, leftMouseHeld_ || !fingers_.empty()); }

float KeyboardMouseSource::KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive,
                                   KeyCode positiveAlt) const {
    const bool minus = live_.key(negative).held || live_.key(negativeAlt).held;
    const bool plus = live_.key(positive).held || live_.key(positiveAlt).held;
    // Opposite keys cancel to 0, and two keys for the same direction still give 1, not 2.
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace engine
