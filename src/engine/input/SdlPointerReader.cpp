/*
 * Translates SDL mouse and finger events into PointerEvents placed by window fraction and passes
 * them to Pointers::Dispatch. For the mouse, Dispatch's answer becomes the result; finger events
 * return false whether or not a listener took them. Key, wheel, controller and mouse button
 * presses also tell Pointers that the player has left touch.
 */
#include "engine/input/SdlPointerReader.h"

#include <SDL.h>

#include "engine/input/Pointers.h"

namespace engine {
namespace {

// SDL already gives finger positions as fractions of the window, so no window size is needed,
// unlike for the mouse.
PointerEvent Finger(const SDL_TouchFingerEvent& finger, PointerPhase phase) {
    return {static_cast<int>(finger.fingerId), phase, {finger.x, finger.y}, true};
}

}  // namespace

Vec2 SdlPointerReader::SdlWindowSize(std::uint32_t windowId) {
    int width = 0, height = 0;
    // An unknown window id leaves the size at 0 by 0, which MouseFraction answers with the top
    // left corner.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 SdlPointerReader::MouseFraction(std::uint32_t windowId, int x, int y) const {
    const Vec2 size = windowSize_(windowId);
    // Guards the division below. In a window of 800 by 600, the point (400, 150) becomes (0.5,
    // 0.25).
    if (size.x <= 0.0f || size.y <= 0.0f) return Vec2(0.0f);
    return Vec2(static_cast<float>(x), static_cast<float>(y)) / size;
}

bool SdlPointerReader::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_CONTROLLERBUTTONDOWN: pointers_.NoteDesktopInput(); return false;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches come again as finger events; their mouse echo is not a second pointer.
            if (event.button.which == SDL_TOUCH_MOUSEID) return false;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Comes before the button test, so a right or middle press also ends touch use
            // although it is never dispatched.
            if (down) pointers_.NoteDesktopInput();
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            return pointers_.Dispatch({PointerEvent::kMouse, down ? PointerPhase::Down : PointerPhase::Up,
                                       MouseFraction(event.button.windowID, event.button.x, event.button.y), false});
        }
        case SDL_MOUSEMOTION:
            // Motion matters only while a listener holds the mouse; plain hovering is not
            // dispatched and leaves the last-used device as it was.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !pointers_.IsTaken(PointerEvent::kMouse)) return false;
            return pointers_.Dispatch({PointerEvent::kMouse, PointerPhase::Move,
                                       MouseFraction(event.motion.windowID, event.motion.x, event.motion.y), false});
        case SDL_FINGERDOWN: pointers_.Dispatch(Finger(event.tfinger, PointerPhase::Down)); return false;
        case SDL_FINGERMOTION: pointers_.Dispatch(Finger(event.tfinger, PointerPhase::Move)); return false;
        case SDL_FINGERUP: pointers_.Dispatch(Finger(event.tfinger, PointerPhase::Up)); return false;
        default: return false;
    }
}

}  // namespace engine
