#pragma once
// The hero's clip table: the wrap mode of every clip the hero's animation plays, and the faster
// playback of the turning clips. Applied once to the hero's clip player before anything plays.
#include <array>
#include <string>
#include <string_view>

#include "engine/anim/WrapMode.h"

namespace engine {
class ClipPlayer;
}

namespace kurokumo {

class MotionSettings {
public:
    struct ClipWrap {
        std::string_view clip;
        engine::WrapMode wrapMode;
    };

    static constexpr float turnSpeed = 1.1f;  // factor on the turning clips' time
    static const std::array<std::string_view, 6> turnClips;
    static const std::array<ClipWrap, 86> clips;

    // Sets the turning speeds, then the wrap modes. Returns "" or one line naming every clip of the
    // table that the player lacks; the clips it has are set all the same.
    static std::string Apply(engine::ClipPlayer& player);
};

}  // namespace kurokumo
