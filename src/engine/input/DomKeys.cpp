/*
 * Turns a browser key string into a key code by trying four readings in turn: a single character,
 * a fixed name, a left/right pair, then F1 to F12. The first match ends the search, and a string
 * that fits none of them gives nullopt.
 */
#include "engine/input/DomKeys.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

constexpr int kRightLocation = 2;

struct NamedKey {
    std::string_view name;
    KeyCode key;
};
constexpr std::array kNamedKeys{
    NamedKey{"ArrowUp", KeyCode::UpArrow},       NamedKey{"ArrowDown", KeyCode::DownArrow},
    NamedKey{"ArrowRight", KeyCode::RightArrow}, NamedKey{"ArrowLeft", KeyCode::LeftArrow},
    NamedKey{"Backspace", KeyCode::Backspace},   NamedKey{"Tab", KeyCode::Tab},
    NamedKey{"Enter", KeyCode::Return},          NamedKey{"Escape", KeyCode::Escape},
    NamedKey{"Delete", KeyCode::Delete},
};

struct PairedKey {
    std::string_view name;
    KeyCode left;
    KeyCode right;
};
constexpr std::array kPairedKeys{
    PairedKey{"Shift", KeyCode::LeftShift, KeyCode::RightShift},
    PairedKey{"Control", KeyCode::LeftControl, KeyCode::RightControl},
    PairedKey{"Alt", KeyCode::LeftAlt, KeyCode::RightAlt},
};

std::optional<KeyCode> FunctionKey(std::string_view key) {
    if (key.size() < 2 || key.front() != 'F') return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(key.data() + 1, key.data() + key.size(), number);
    // The whole tail must be the number, so "F5x" is refused because parsing stops at the x, and
    // "F0" and "F13" fall outside the range.
    if (error != std::errc{} || end != key.data() + key.size() || number < 1 || number > 12)
        return std::nullopt;
    // Relies on F1 to F12 having consecutive codes: "F5" gives 282 + 5 - 1 = 286.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
}

}  // namespace

std::optional<KeyCode> KeyFromDom(std::string_view key, int location) {
    if (key.size() == 1) {
        char c = key.front();
        // Shift gives capitals; SDL's key codes, like ours, are the lower-case characters.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        // The lookup refuses characters without a key code, such as '!'.
        return KeyCodeFromValue(static_cast<unsigned char>(c));
    }
    for (const NamedKey& named : kNamedKeys) {
        if (named.name == key) return named.key;
    }
    for (const PairedKey& paired : kPairedKeys) {
        // A location other than 2, including 0, counts as the left key.
        if (paired.name == key) return location == kRightLocation ? paired.right : paired.left;
    }
    return FunctionKey(key);
}

}  // namespace engine
