// KeyboardMouseSource's reading of SDL's events; the source itself knows no SDL.
#include <SDL.h>

#include <optional>

#include "engine/input/KeyboardMouseSource.h"

namespace engine {
namespace {

std::optional<KeyCode> FromSdlKey(SDL_Keycode key) {
    // Below the scancode range SDL's key codes are the characters themselves, as ours are.
    if ((key & SDLK_SCANCODE_MASK) == 0) return KeyCodeFromValue(key);
    // Relies on F1 to F12 being consecutive in both enumerations: SDLK_F5 is SDLK_F1 + 4, so it
    // becomes KeyCode::F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        default:
            // A key without a counterpart gives no value, and HandleEvent then ignores both its
            // press and its release.
            return std::nullopt;
    }
}

// The middle and side buttons all share Other, so they cannot be told apart after this.
KeyboardMouseSource::MouseButton FromSdlButton(Uint8 button) {
    using MouseButton = KeyboardMouseSource::MouseButton;
    if (button == SDL_BUTTON_LEFT) return MouseButton::Left;
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    return MouseButton::Other;
}

}  // namespace

void KeyboardMouseSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // SDL repeats SDL_KEYDOWN while a key is held, and those repeats reach SetKey as well.
            if (const std::optional<KeyCode> key = FromSdlKey(event.key.keysym.sym)) {
                SetKey(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive again as finger events; their mouse echo must not fire attacks.
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                SetMouseButton(FromSdlButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEMOTION:
            // A finger drag also arrives as mouse motion; without this test it would move the
            // mouse as well.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                // The relative movement is passed on, not the position in the window.
                MoveMouse(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
            }
            break;
        case SDL_MOUSEWHEEL: {
            // With a flipped direction SDL reports the wheel with the opposite sign, so a y of 1
            // becomes -1 here and scrolling means the same on either setting.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            TurnWheel(static_cast<float>(event.wheel.y) * flip);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            // A finger is named by both ids, touch device and finger. Its movement is not read
            // here, only its press and lift.
            SetFinger(event.tfinger.touchId, event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            break;
        default:
            break;
    }
}

}  // namespace engine
