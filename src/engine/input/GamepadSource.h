#pragma once
// Game controllers in the standard layout, with hot-plug. On the desktop the platform layer
// initialises SDL's game-controller subsystem and passes every SDL event to HandleEvent (SDL's
// controller mapping gives every pad this layout); controllers present at start-up announce
// themselves the same way as ones plugged in later. The browser build feeds the same pads from
// the page's standard-mapping gamepads through SetAxis, SetButton and Disconnect.
//
// Left stick: Horizontal / Vertical, and past `stickKeyPress` also the keys W/S/A/D (so double
// taps and the stop on releasing W work as on a keyboard). Right stick: Mouse X / Mouse Y.
// Triggers: Mouse ScrollWheel (right zooms in). The button map is in docs/input.md.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

// In SDL's order, which its events carry.
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight, Count
};

class GamepadSource : public InputSource {
public:
    float stickDeadZone = 0.2f;     // fraction of full deflection read as rest
    float triggerDeadZone = 0.1f;   // fraction of full pull read as rest
    float stickKeyPress = 0.5f;     // deflection (after the dead zone) that holds W/S/A/D
    float stickKeyRelease = 0.3f;   // deflection below which they let go again
    float lookRate = 30.0f;         // Mouse X / Mouse Y units per second at full deflection
    float zoomRate = 1.0f;          // Mouse ScrollWheel units per second at full pull

    GamepadSource();
    ~GamepadSource() override;
    GamepadSource(const GamepadSource&) = delete;
    GamepadSource& operator=(const GamepadSource&) = delete;

    void HandleEvent(const SDL_Event& event);
    InputFrame TakeFrame(float frameSeconds) override;

    // `pad` is any number that names one controller while it is connected. Sticks in [-1, 1]
    // with y counting downwards, triggers in [0, 1].
    void SetAxis(std::int32_t pad, PadAxis axis, float value);
    void SetButton(std::int32_t pad, PadButton button, bool down);
    // Releases everything the pad held; they are reported once more, then the pad is forgotten.
    void Disconnect(std::int32_t pad);

private:
    struct Pad {
        std::shared_ptr<void> handle;  // the platform's controller, closed with the pad
        std::array<float, static_cast<std::size_t>(PadAxis::Count)> axes{};  // raw, in [-1, 1]
        float moveX = 0.0f;            // the left stick past its dead zone
        float moveY = 0.0f;            // up is positive
        InputFrame live;
        bool removed = false;          // its releases are reported once more, then it is dropped
    };
    void Open(int deviceIndex);
    Pad& PadFor(std::int32_t instance);
    // Follows the left stick with Horizontal/Vertical and the W/S/A/D keys.
    void UpdateMove(Pad& pad) const;

    std::map<std::int32_t, std::unique_ptr<Pad>> pads_;  // by SDL joystick instance id
};

}  // namespace engine
