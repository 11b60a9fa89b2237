#include "engine/input/KeyboardMouseSource.h"

#include <SDL.h>

#include <array>
#include <optional>

#include "engine/input/InputNames.h"

namespace engine {
namespace {

std::optional<KeyCode> FromSdlKey(SDL_Keycode key) {
    // Below the scancode range SDL's key codes are the characters themselves, as ours are.
    if ((key & SDLK_SCANCODE_MASK) == 0) return KeyCodeFromValue(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    }
    switch (key) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RALT: return KeyCode::RightAlt;
        case SDLK_LALT: return KeyCode::LeftAlt;
        default: return std::nullopt;
    }
}

struct KeyButton {
    KeyCode key;
    std::string_view button;
};
constexpr std::array kKeyButtons{
    KeyButton{KeyCode::Space, input_names::kJump},
    KeyButton{KeyCode::X, input_names::kWalk},
    KeyButton{KeyCode::V, input_names::kSneak},
};

}  // namespace

void KeyboardMouseSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: SetKey(event.key.keysym.sym, event.type == SDL_KEYDOWN); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive again as finger events; their mouse echo must not fire attacks.
            if (event.button.which != SDL_TOUCH_MOUSEID) {
                SetMouseButton(event.button.button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                mouseX_ += static_cast<float>(event.motion.xrel) * mouseSensitivity;
                mouseY_ -= static_cast<float>(event.motion.yrel) * mouseSensitivity;  // up is positive
            }
            break;
        case SDL_MOUSEWHEEL: {
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            scroll_ += static_cast<float>(event.wheel.y) * flip * wheelStep;
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            SetFinger(event.tfinger.touchId, event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
            break;
        default: break;
    }
}

InputFrame KeyboardMouseSource::TakeFrame(float) {
    using namespace input_names;
    live_.SetAxis(kHorizontal, KeyAxis(KeyCode::A, KeyCode::LeftArrow, KeyCode::D, KeyCode::RightArrow));
    live_.SetAxis(kVertical, KeyAxis(KeyCode::S, KeyCode::DownArrow, KeyCode::W, KeyCode::UpArrow));
    live_.SetAxis(kMouseX, mouseX_);
    live_.SetAxis(kMouseY, mouseY_);
    live_.SetAxis(kMouseScrollWheel, scroll_);
    mouseX_ = mouseY_ = scroll_ = 0.0f;
    return live_.TakeFrame();
}

void KeyboardMouseSource::SetKey(std::int32_t sdlKey, bool down) {
    const std::optional<KeyCode> key = FromSdlKey(sdlKey);
    if (!key) return;
    live_.Set(*key, down);
    for (const KeyButton& binding : kKeyButtons) {
        if (binding.key == *key) live_.Set(std::string(binding.button), down);
    }
}

void KeyboardMouseSource::SetMouseButton(std::uint8_t button, bool down) {
    if (button == SDL_BUTTON_LEFT) {
        live_.Set(std::string(input_names::kFire1), down);
        leftMouseHeld_ = down;
        UpdatePointer();
    } else if (button == SDL_BUTTON_RIGHT) {
        live_.Set(std::string(input_names::kFire2), down);
    }
}

void KeyboardMouseSource::SetFinger(std::int64_t touch, std::int64_t finger, bool down) {
    if (down) {
        fingers_.insert({touch, finger});
    } else {
        fingers_.erase({touch, finger});
    }
    UpdatePointer();
}

void KeyboardMouseSource::UpdatePointer() { live_.Set(PrimaryPointer{}, leftMouseHeld_ || !fingers_.empty()); }

float KeyboardMouseSource::KeyAxis(KeyCode negative, KeyCode negativeAlt, KeyCode positive,
                                   KeyCode positiveAlt) const {
    const bool minus = live_.key(negative).held || live_.key(negativeAlt).held;
    const bool plus = live_.key(positive).held || live_.key(positiveAlt).held;
    return (plus ? 1.0f : 0.0f) - (minus ? 1.0f : 0.0f);
}

}  // namespace engine
