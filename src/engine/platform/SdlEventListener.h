#pragma once
// Anything that wants the window's raw events (keyboard, mouse and gamepad input) registers one
// of these with the EventPump. Only the listener's .cpp needs SDL's headers.
union SDL_Event;

namespace engine {

class SdlEventListener {
public:
    virtual ~SdlEventListener() = default;
    virtual void OnSdlEvent(const SDL_Event& event) = 0;
};

}  // namespace engine
