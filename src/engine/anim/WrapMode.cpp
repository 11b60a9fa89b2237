#include "engine/anim/WrapMode.h"

namespace engine {

std::optional<WrapMode> WrapModeFromName(std::string_view name) {
    if (name == "Once") return WrapMode::Once;
    if (name == "Loop") return WrapMode::Loop;
    if (name == "PingPong") return WrapMode::PingPong;
    if (name == "ClampForever") return WrapMode::ClampForever;
    return std::nullopt;
}

}  // namespace engine
