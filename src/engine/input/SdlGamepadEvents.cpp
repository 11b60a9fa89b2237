// GamepadSource's reading of SDL's game-controller events and its SDL controller handles; the
// source itself knows no SDL.
#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/GamepadSource.h"

namespace engine {
namespace {
// Sint16 reaches -32768, which divides to slightly below -1, hence the clamp. For example, 16384
// gives about 0.5.
float Normalised(Sint16 raw) {
    return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
}
}  // namespace

void GamepadSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For this event SDL's `which` is a device index, while the removal, axis and button
            // events carry the instance id. Open turns the one into the other.
            Open(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            Disconnect(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The bound keeps the cast inside PadAxis; an axis beyond it is dropped. The cast also
            // relies on PadAxis numbering its axes as SDL does, and PadButton below likewise.
            if (event.caxis.axis < static_cast<int>(PadAxis::Count)) {
                SetAxis(event.caxis.which, static_cast<PadAxis>(event.caxis.axis),
                        Normalised(event.caxis.value));
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (event.cbutton.button < static_cast<int>(PadButton::Count)) {
                SetButton(event.cbutton.which, static_cast<PadButton>(event.cbutton.button),
                          event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        default:
            break;
    }
}

void GamepadSource::Open(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log::Warning(std::string("Input: cannot open game controller: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // Pads are looked up by instance id, the same id that later axis, button and removal events
    // bring.
    Pad& pad = PadFor(instance);
    if (pad.handle) {
        SDL_GameControllerClose(handle);  // announced twice; SDL counts every open
        return;
    }
    // From here the pad's handle owns the controller, and the deleter closes it when the handle is
    // let go.
    pad.handle.reset(handle,
                     [](void* opened) { SDL_GameControllerClose(static_cast<SDL_GameController*>(opened)); });
    // SDL may return null for a controller without a name.
    const char* name = SDL_GameControllerName(handle);
    Log::Info(std::string("Input: game controller connected: ") + (name ? name : "unnamed"));
}

}  // namespace engine
