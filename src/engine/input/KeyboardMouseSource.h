#pragma once
// Keyboard, mouse and touch, fed by the platform layer with every SDL event it pumps (or, in the
// browser, with the page's events through the same calls HandleEvent makes).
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

    enum class MouseButton { Left, Right, Other };

    void HandleEvent(const SDL_Event& event);
    InputFrame TakeFrame(float frameSeconds) override;

    void SetKey(KeyCode key, bool down);
    void SetMouseButton(MouseButton button, bool down);
    void SetFinger(std::int64_t touch, std::int64_t finger, bool down);
    void MoveMouse(float pixelsRight, float pixelsDown);
    void TurnWheel(float notchesAway);

private:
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
