#pragma once
// What a clip state does when its time runs past either end of its clip.
#include <optional>
#include <string_view>

namespace engine {

enum class WrapMode {
    Once,          // stops at its end and rewinds to 0
    Loop,          // starts again from the other end
    PingPong,      // runs back and forth between the ends
    ClampForever,  // holds the end pose and keeps playing
};

// The names clip files use: "Once", "Loop", "PingPong", "ClampForever".
std::optional<WrapMode> WrapModeFromName(std::string_view name);
std::string_view WrapModeName(WrapMode mode);

}  // namespace engine
