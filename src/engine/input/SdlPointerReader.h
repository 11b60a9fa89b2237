#pragma once
// Turns the window's mouse and finger events into pointer events, and notes which kind of
// device the player used last.
union SDL_Event;

namespace engine {

class Pointers;

class SdlPointerReader {
public:
    explicit SdlPointerReader(Pointers& pointers) : pointers_(pointers) {}

    // True when the event is the mouse's and a widget holds the mouse: that press, drag and
    // release are the widget's, not the game's (no attack, no look).
    bool HandleEvent(const SDL_Event& event);

private:
    Pointers& pointers_;
};

}  // namespace engine
