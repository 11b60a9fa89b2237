#pragma once
// The browser's names for keys (KeyboardEvent.key and .location) as the game's key codes, so a
// page feeds the same keys as SDL does on the desktop.
#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace engine {

// `location` is KeyboardEvent.location: 1 for the left of a pair (Shift, Control, Alt), 2 for the right.
std::optional<KeyCode> KeyFromDom(std::string_view key, int location);

}  // namespace engine
