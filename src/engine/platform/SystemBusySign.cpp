#include "engine/platform/SystemBusySign.h"

#include <SDL.h>

namespace engine {

void ShowSystemBusySign(bool shown) {
    // Without a window (headless) there is no cursor to change.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    static SDL_Cursor* const wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    SDL_SetCursor(shown && wait ? wait : SDL_GetDefaultCursor());
}

}  // namespace engine
