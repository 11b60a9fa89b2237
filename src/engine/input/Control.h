#pragma once
// Something a player presses: a key, a named button, or the primary pointer (mouse button 0 or a
// touch).
#include <string>
#include <variant>

#include "engine/input/KeyCode.h"

namespace engine {

struct PrimaryPointer {
    bool operator==(const PrimaryPointer&) const = default;
};

using Control = std::variant<KeyCode, std::string, PrimaryPointer>;

}  // namespace engine
