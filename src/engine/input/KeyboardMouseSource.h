#pragma once
// Keyboard, mouse and touch, fed by the platform layer with every SDL event it pumps.
//
// Bindings: W/S/A/D and the arrows move (Horizontal, Vertical), Space is "Jump", the X and V keys
// are also the buttons "X" and "V", the left and right mouse buttons are "Fire1" and "Fire2",
// mouse motion is "Mouse X" / "Mouse Y", the wheel is "Mouse ScrollWheel". Mouse button 0 or any
// finger on the screen holds the primary pointer.
#include <cstdint>
#include <set>
#include <utility>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

class KeyboardMouseSource : public InputSource {
public:
    float mouseSensitivity = 0.1f;  // Mouse X / Mouse Y units per pixel of motion
    float wheelStep = 0.1f;         // Mouse ScrollWheel units per wheel notch

    void HandleEvent(const SDL_Event& event);
    InputFrame TakeFrame(float frameSeconds) override;

private:
    void SetKey(std::int32_t sdlKey, bool down);
    void SetMouseButton(std::uint8_t button, bool down);
    void SetFinger(std::int64_t touch, std::int64_t finger, bool down);
    void UpdatePointer();
    float KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) const;

    InputFrame live_;
    float mouseX_ = 0.0f;  // deltas gathered since the last frame
    float mouseY_ = 0.0f;
    float scroll_ = 0.0f;
    bool leftMouseHeld_ = false;
    std::set<std::pair<std::int64_t, std::int64_t>> fingers_;  // (touch device, finger) down now
};

}  // namespace engine
