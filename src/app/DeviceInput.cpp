#include "app/DeviceInput.h"

#include "engine/core/Engine.h"
#include "engine/input/GamepadSource.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"

namespace app {

DeviceInput::DeviceInput(engine::Engine& engine)
    : keyboardMouse_(engine.Service<engine::Input>().AddSource<engine::KeyboardMouseSource>()),
      gamepads_(engine.Service<engine::Input>().AddSource<engine::GamepadSource>()) {}

void DeviceInput::OnSdlEvent(const SDL_Event& event) {
    keyboardMouse_.HandleEvent(event);
    gamepads_.HandleEvent(event);
}

}  // namespace app
