#pragma once
// Connects the window's events to the keyboard-and-mouse and game-controller input sources.
#include "engine/platform/SdlEventListener.h"

namespace engine {
class Engine;
class GamepadSource;
class KeyboardMouseSource;
}  // namespace engine

namespace app {

class DeviceInput : public engine::SdlEventListener {
public:
    // Adds both device sources to the engine's Input service.
    explicit DeviceInput(engine::Engine& engine);
    void OnSdlEvent(const SDL_Event& event) override;

private:
    engine::KeyboardMouseSource& keyboardMouse_;
    engine::GamepadSource& gamepads_;
};

}  // namespace app
