#pragma once
// Game controllers through SDL's controller mapping, with hot-plug. The platform layer initialises
// SDL's game-controller subsystem and passes every SDL event to HandleEvent; controllers present
// at start-up announce themselves the same way as ones plugged in later.
//
// Left stick: Horizontal / Vertical, and past `stickKeyPress` also the keys W/S/A/D (so double
// taps and the stop on releasing W work as on a keyboard). Right stick: Mouse X / Mouse Y.
// Triggers: Mouse ScrollWheel (right zooms in). The button map is in docs/input.md.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/input/InputSource.h"

union SDL_Event;

namespace engine {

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

private:
    struct Pad;
    void Open(int deviceIndex);
    void Remove(std::int32_t instance);
    Pad& PadFor(std::int32_t instance);
    // Follows the left stick with Horizontal/Vertical and the W/S/A/D keys.
    void UpdateMove(Pad& pad) const;

    std::map<std::int32_t, std::unique_ptr<Pad>> pads_;  // by SDL joystick instance id
};

}  // namespace engine
