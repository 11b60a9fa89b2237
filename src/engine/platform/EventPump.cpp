/*
 * Drains SDL's queue through Dispatch, which acts on quit and F11 itself and still passes those
 * events to the listeners; a quit request stays set once made.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Window.h"

namespace engine {

void EventPump::AddListener(SdlEventListener& listener) { listeners_.push_back(&listener); }

void EventPump::RemoveListener(SdlEventListener& listener) { std::erase(listeners_, &listener); }

void EventPump::Dispatch(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quitRequested_ = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat && window_) {
        window_->ToggleFullscreen();
    }
    // OnSdlEvent must not add or remove listeners here, as changing the vector would invalidate
    // this loop's iterators.
    for (SdlEventListener* listener : listeners_) listener->OnSdlEvent(event);
}

void EventPump::Poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Dispatch(event);
}

}  // namespace engine
