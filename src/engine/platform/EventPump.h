#pragma once
// Empties the window's event queue once per frame: a close request asks the game to quit, F11
// toggles fullscreen, and every event goes to each listener in the order they were added.
#include <vector>

#include "engine/platform/SdlEventListener.h"

namespace engine {

class Window;

class EventPump {
public:
    explicit EventPump(Window* window = nullptr) : window_(window) {}

    void AddListener(SdlEventListener& listener);
    void RemoveListener(SdlEventListener& listener);
    // Handles one event as Poll would.
    void Dispatch(const SDL_Event& event);
    void Poll();
    bool quitRequested() const { return quitRequested_; }

private:
    Window* window_;
    std::vector<SdlEventListener*> listeners_;
    bool quitRequested_ = false;
};

}  // namespace engine
