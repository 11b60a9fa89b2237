/*
 * Translates between key codes, their numbers and their names through a single table. The three
 * public lookups differ only in the test they hand to FindEntry, which scans the table from the
 * front. The table therefore decides what counts as a key: a code without a row has no name and
 * cannot be reached from a name or a number.
 */
#include "engine/input/KeyCode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {
namespace {

using Entry = std::pair<KeyCode, std::string_view>;
// A new KeyCode enumerator needs a row here too. Codes and names each occur once, so the first
// match is the only one and a name turned into a code and back comes out unchanged.
constexpr std::array kKeys{
    Entry{KeyCode::Backspace, "Backspace"},   Entry{KeyCode::Tab, "Tab"},
    Entry{KeyCode::Return, "Return"},         Entry{KeyCode::Escape, "Escape"},
    Entry{KeyCode::Space, "Space"},           Entry{KeyCode::Alpha0, "Alpha0"},
    Entry{KeyCode::Alpha1, "Alpha1"},         Entry{KeyCode::Alpha2, "Alpha2"},
    Entry{KeyCode::Alpha3, "Alpha3"},         Entry{KeyCode::Alpha4, "Alpha4"},
    Entry{KeyCode::Alpha5, "Alpha5"},         Entry{KeyCode::Alpha6, "Alpha6"},
    Entry{KeyCode::Alpha7, "Alpha7"},         Entry{KeyCode::Alpha8, "Alpha8"},
    Entry{KeyCode::Alpha9, "Alpha9"},         Entry{KeyCode::A, "A"},
    Entry{KeyCode::B, "B"},                   Entry{KeyCode::C, "C"},
    Entry{KeyCode::D, "D"},                   Entry{KeyCode::E, "E"},
    Entry{KeyCode::F, "F"},                   Entry{KeyCode::G, "G"},
    Entry{KeyCode::H, "H"},                   Entry{KeyCode::I, "I"},
    Entry{KeyCode::J, "J"},                   Entry{KeyCode::K, "K"},
    Entry{KeyCode::L, "L"},                   Entry{KeyCode::M, "M"},
    Entry{KeyCode::N, "N"},                   Entry{KeyCode::O, "O"},
    Entry{KeyCode::P, "P"},                   Entry{KeyCode::Q, "Q"},
    Entry{KeyCode::R, "R"},                   Entry{KeyCode::S, "S"},
    Entry{KeyCode::T, "T"},                   Entry{KeyCode::U, "U"},
    Entry{KeyCode::V, "V"},                   Entry{KeyCode::W, "W"},
    Entry{KeyCode::X, "X"},                   Entry{KeyCode::Y, "Y"},
    Entry{KeyCode::Z, "Z"},                   Entry{KeyCode::Delete, "Delete"},
    Entry{KeyCode::UpArrow, "UpArrow"},       Entry{KeyCode::DownArrow, "DownArrow"},
    Entry{KeyCode::RightArrow, "RightArrow"}, Entry{KeyCode::LeftArrow, "LeftArrow"},
    Entry{KeyCode::F1, "F1"},                 Entry{KeyCode::F2, "F2"},
    Entry{KeyCode::F3, "F3"},                 Entry{KeyCode::F4, "F4"},
    Entry{KeyCode::F5, "F5"},                 Entry{KeyCode::F6, "F6"},
    Entry{KeyCode::F7, "F7"},                 Entry{KeyCode::F8, "F8"},
    Entry{KeyCode::F9, "F9"},                 Entry{KeyCode::F10, "F10"},
    Entry{KeyCode::F11, "F11"},               Entry{KeyCode::F12, "F12"},
    Entry{KeyCode::RightShift, "RightShift"}, Entry{KeyCode::LeftShift, "LeftShift"},
    Entry{KeyCode::RightControl, "RightControl"}, Entry{KeyCode::LeftControl, "LeftControl"},
    Entry{KeyCode::RightAlt, "RightAlt"},     Entry{KeyCode::LeftAlt, "LeftAlt"},
};

template <class Match>
const Entry* FindEntry(Match match) {
    // The result points into the constant table, so it stays valid for the whole run; null means
    // that no row matched.
    const auto found = std::find_if(kKeys.begin(), kKeys.end(), match);
    return found == kKeys.end() ? nullptr : &*found;
}

}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    // The match is exact and case-sensitive: "W" finds the key, while "w" and an empty name give
    // nullopt.
    const Entry* entry = FindEntry([name](const Entry& e) { return e.second == name; });
    return entry ? std::optional(entry->first) : std::nullopt;
}

std::optional<KeyCode> KeyCodeFromValue(int value) {
    // Searches instead of simply casting, because a cast would accept any number. 97 gives
    // KeyCode::A, but 65, the capital letter's code, has no row and gives nullopt.
    const Entry* entry = FindEntry([value](const Entry& e) { return static_cast<int>(e.first) == value; });
    return entry ? std::optional(entry->first) : std::nullopt;
}

std::string_view KeyCodeName(KeyCode key) {
    const Entry* entry = FindEntry([key](const Entry& e) { return e.first == key; });
    // A code without a row, such as one cast from an arbitrary number, gives an empty view. Other
    // results view string literals, so callers may keep them.
    return entry ? entry->second : std::string_view();
}

}  // namespace engine
