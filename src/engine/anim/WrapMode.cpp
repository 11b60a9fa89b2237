/*
 * Converts wrap modes to and from text through one table indexed by the enumerator's value, so the
 * table and the enumeration must change together.
 */
#include "engine/anim/WrapMode.h"

#include <array>

namespace engine {
namespace {
// In the order of the enumeration.
constexpr std::array<std::string_view, 4> kNames = {"Once", "Loop", "PingPong", "ClampForever"};
}

// Matches the case exactly: "loop" gives nullopt.
std::optional<WrapMode> WrapModeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<WrapMode>(i);
    }
    return std::nullopt;
}

std::string_view WrapModeName(WrapMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

}  // namespace engine
