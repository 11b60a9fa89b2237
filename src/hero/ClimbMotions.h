#pragma once
// The hero's clips while he climbs: the climb component announces each phase as text, which
// becomes the animation's climb phase, and each frame of the climbing main state plays that
// phase's clip. Phases recorded in several variants draw one at random and hold it to its end.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"

namespace kurokumo {

class HeroAnim;

class ClimbMotions {
public:
    explicit ClimbMotions(HeroAnim& anim) : anim_(anim) {}

    // The handler of the climb event.
    void DoClimb(const std::string& s);
    // Main state `Climbing`: the current phase's clip.
    void ClimbMovement();
    // Sequences stopped with the object (deactivated) never clear their flags; forget them.
    void ForgetVariants();

private:
    using Variants = std::array<std::string_view, 3>;
    // A phase's variants still playing, and which draw set it, so an older draw cannot end a newer one.
    struct VariantHold {
        bool playing = false;
        std::uint32_t draw = 0;
    };

    // Unless `hold` is playing, draws one of `clips` and holds it for its length.
    void PlayVariant(VariantHold& hold, const Variants& clips);
    engine::Coroutine HoldVariant(VariantHold& hold, std::uint32_t draw, float seconds);
    // Hangs still, or shuffles the way the stick points.
    void HangOrShuffle(float horizontal);

    HeroAnim& anim_;
    bool isShort = false;     // the last climb up was a short one: the hanging clips use their short variants
    VariantHold climbMotion;  // ledge jumps and climbs up
    VariantHold overhangMotion;
    VariantHold prepareMotion;
    VariantHold preShortMotion;
    VariantHold shortMotion;
};

}  // namespace kurokumo
