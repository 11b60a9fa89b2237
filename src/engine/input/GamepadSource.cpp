#include "engine/input/GamepadSource.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputNames.h"
#include "engine/input/StickShaping.h"

namespace engine {
namespace {

struct Stick {
    float x = 0.0f;
    float y = 0.0f;  // up is positive
};

struct ButtonBinding {
    SDL_GameControllerButton button;
    Control control;
};

const ButtonBinding kButtonMap[] = {
    {SDL_CONTROLLER_BUTTON_A, std::string(input_names::kJump)},
    {SDL_CONTROLLER_BUTTON_X, std::string(input_names::kFire1)},
    {SDL_CONTROLLER_BUTTON_B, std::string(input_names::kFire2)},
    {SDL_CONTROLLER_BUTTON_Y, KeyCode::E},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::LeftShift},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::C},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::string(input_names::kWalk)},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, std::string(input_names::kSneak)},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Alpha1},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::Alpha2},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Alpha3},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::T},
    {SDL_CONTROLLER_BUTTON_START, KeyCode::Escape},
};

float Normalised(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

Stick ReadStick(const std::array<float, SDL_CONTROLLER_AXIS_MAX>& axes, SDL_GameControllerAxis x,
                SDL_GameControllerAxis downY, float deadZone) {
    return {ApplyDeadZone(axes[x], deadZone), -ApplyDeadZone(axes[downY], deadZone)};
}

}  // namespace

struct GamepadSource::Pad {
    SDL_GameController* handle = nullptr;  // null for a pad known only from its events
    std::array<float, SDL_CONTROLLER_AXIS_MAX> axes{};  // raw, in [-1, 1]
    Stick move;  // the left stick past its dead zone
    InputFrame live;
    bool removed = false;  // its releases are reported once more, then it is dropped
};

GamepadSource::GamepadSource() = default;

GamepadSource::~GamepadSource() {
    for (auto& [instance, pad] : pads_) {
        if (pad->handle) SDL_GameControllerClose(pad->handle);
    }
}

void GamepadSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Remove(event.cdevice.which); break;
        case SDL_CONTROLLERAXISMOTION: {
            Pad& pad = PadFor(event.caxis.which);
            if (event.caxis.axis >= pad.axes.size()) break;
            pad.axes[event.caxis.axis] = Normalised(event.caxis.value);
            UpdateMove(pad);
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad& pad = PadFor(event.cbutton.which);
            for (const ButtonBinding& binding : kButtonMap) {
                if (binding.button == event.cbutton.button) {
                    pad.live.Set(binding.control, event.type == SDL_CONTROLLERBUTTONDOWN);
                }
            }
            break;
        }
        default: break;
    }
}

void GamepadSource::Open(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log::Warning(std::string("Input: cannot open game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    Pad& pad = PadFor(instance);
    if (pad.handle) {
        SDL_GameControllerClose(handle);  // announced twice; SDL counts every open
        return;
    }
    pad.handle = handle;
    const char* name = SDL_GameControllerName(handle);
    Log::Info(std::string("Input: game controller connected: ") + (name ? name : "unnamed"));
}

GamepadSource::Pad& GamepadSource::PadFor(std::int32_t instance) {
    auto& pad = pads_[instance];
    if (!pad) pad = std::make_unique<Pad>();
    return *pad;
}

void GamepadSource::Remove(std::int32_t instance) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) return;
    Pad& pad = *found->second;
    if (pad.handle) SDL_GameControllerClose(pad.handle);
    pad.handle = nullptr;
    pad.axes.fill(0.0f);
    pad.move = {};
    pad.live.ReleaseAll();  // nothing stays held by a pad that is gone
    pad.removed = true;
}

void GamepadSource::UpdateMove(Pad& pad) const {
    pad.move = ReadStick(pad.axes, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, stickDeadZone);
    FollowStickKeys(pad.live, {pad.move.x, pad.move.y}, stickKeyPress, stickKeyRelease);
}

InputFrame GamepadSource::TakeFrame(float frameSeconds) {
    using namespace input_names;
    InputFrame frame;
    for (auto& [instance, pad] : pads_) {
        const auto& axes = pad->axes;
        const Stick look = ReadStick(axes, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, stickDeadZone);
        const float zoom = ApplyDeadZone(axes[SDL_CONTROLLER_AXIS_TRIGGERRIGHT], triggerDeadZone) -
                           ApplyDeadZone(axes[SDL_CONTROLLER_AXIS_TRIGGERLEFT], triggerDeadZone);
        pad->live.SetAxis(kHorizontal, pad->move.x);
        pad->live.SetAxis(kVertical, pad->move.y);
        pad->live.SetAxis(kMouseX, look.x * lookRate * frameSeconds);
        pad->live.SetAxis(kMouseY, look.y * lookRate * frameSeconds);
        pad->live.SetAxis(kMouseScrollWheel, zoom * zoomRate * frameSeconds);
        frame.Merge(pad->live.TakeFrame());
    }
    std::erase_if(pads_, [](const auto& entry) { return entry.second->removed; });
    return frame;
}

}  // namespace engine
