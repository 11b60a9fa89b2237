/*
 * Offers each window event to the pointers first; the keyboard-and-mouse source sees it only when
 * they leave it, while the gamepad source gets every event.
 */
#include "app/DeviceInput.h"

#include "engine/core/Engine.h"
#include "engine/input/GamepadSource.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"
#include "engine/input/Pointers.h"
#include "engine/input/SdlPointerReader.h"

namespace app {

DeviceInput::DeviceInput(engine::Engine& engine)
    : keyboardMouse_(engine.Service<engine::Input>().AddSource<engine::KeyboardMouseSource>()),
      gamepads_(engine.Service<engine::Input>().AddSource<engine::GamepadSource>()),
      pointers_(std::make_unique<engine::SdlPointerReader>(engine.Service<engine::Pointers>())) {}

// Defined here because the header only forward-declares SdlPointerReader, and unique_ptr needs the
// complete type to delete it.
DeviceInput::~DeviceInput() = default;

void DeviceInput::OnSdlEvent(const SDL_Event& event) {
    if (!pointers_->HandleEvent(event)) keyboardMouse_.HandleEvent(event);
    gamepads_.HandleEvent(event);
}

}  // namespace app
