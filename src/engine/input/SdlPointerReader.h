#pragma once
// Turns the window's mouse and finger events into pointer events, and notes which kind of
// device the player used last.
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

class Pointers;

class SdlPointerReader {
public:
    // The size in SDL's mouse coordinates of the window with an id.
    using WindowSize = std::function<Vec2(std::uint32_t windowId)>;
    static Vec2 SdlWindowSize(std::uint32_t windowId);

    explicit SdlPointerReader(Pointers& pointers, WindowSize windowSize = SdlWindowSize)
        : pointers_(pointers), windowSize_(std::move(windowSize)) {}

    // True when the event is the mouse's and a widget holds the mouse: that press, drag and
    // release are the widget's, not the game's (no attack, no look).
    bool HandleEvent(const SDL_Event& event);

private:
    Vec2 MouseFraction(std::uint32_t windowId, int x, int y) const;

    Pointers& pointers_;
    WindowSize windowSize_;
};

}  // namespace engine
