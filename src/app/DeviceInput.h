#pragma once
// Connects the window's events to the keyboard-and-mouse and game-controller input sources and
// to the pointers that widgets and on-screen controls read. A mouse press that a widget takes
// never reaches the game as an attack or as look input.
#include <memory>

#include "engine/platform/SdlEventListener.h"

namespace engine {
class Engine;
class GamepadSource;
class KeyboardMouseSource;
class SdlPointerReader;
}  // namespace engine

namespace app {

class DeviceInput : public engine::SdlEventListener {
public:
    // Adds both device sources to the engine's Input service.
    explicit DeviceInput(engine::Engine& engine);
    ~DeviceInput() override;
    void OnSdlEvent(const SDL_Event& event) override;

private:
    engine::KeyboardMouseSource& keyboardMouse_;
    engine::GamepadSource& gamepads_;
    std::unique_ptr<engine::SdlPointerReader> pointers_;
};

}  // namespace app
