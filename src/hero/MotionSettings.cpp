/*
 * Prepares a clip player for the hero from two constant tables: one lists the clips that play
 * faster, the other gives each clip its wrap mode. Apply looks every name up in the player and
 * writes speed or wrap mode straight into the animation state it gets back, so nothing is kept
 * here between calls. A name the player doesn't know is collected instead of stopping the work,
 * and the collected names become the returned message. An empty message therefore means that every
 * lookup succeeded.
 */
#include "hero/MotionSettings.h"

#include <algorithm>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"

namespace kurokumo {

using engine::WrapMode;

// Only the left and right variants are sped up. The plain "turn" and "sword_turn" clips appear in
// the wrap table alone, so their speed is left as it was. All six names also stand in `clips`,
// which gives them their wrap mode.
const std::array<std::string_view, 6> MotionSettings::turnClips{
    "sneak_turn_L", "sneak_turn_R", "sword_turn_L", "sword_turn_R", "turn_L", "turn_R",
};

// The size in the type has to follow the list. One entry too many doesn't compile, but one too few
// does: the leftover element would have an empty name, which Apply would look up like any other.
const std::array<MotionSettings::ClipWrap, 86> MotionSettings::clips{{
    {"balance_idle", WrapMode::Loop},
    {"balance_jogging", WrapMode::Loop},
    {"balance_turn_L", WrapMode::Loop},
    {"balance_turn_R", WrapMode::Loop},
    {"balance_walk", WrapMode::Loop},
    {"cliff_jump", WrapMode::ClampForever},
    {"climb_1", WrapMode::Once},
    {"climb_2", WrapMode::Once},
    {"climb_3", WrapMode::Once},
    {"climb_catch", WrapMode::ClampForever},
    {"climb_corner", WrapMode::Loop},
    {"climb_edge", WrapMode::Loop},
    {"climb_edgeShort", WrapMode::Loop},
    {"climb_hang", WrapMode::Loop},
    {"climb_hangL", WrapMode::Loop},
    {"climb_hangR", WrapMode::Loop},
    {"climb_hangShort", WrapMode::Loop},
    {"climb_idle", WrapMode::Loop},
    {"climb_ledge", WrapMode::ClampForever},
    {"climb_ledge2", WrapMode::ClampForever},
    {"climb_ledge3", WrapMode::ClampForever},
    {"climb_lift", WrapMode::ClampForever},
    {"climb_overhang", WrapMode::ClampForever},
    {"climb_overhang2", WrapMode::ClampForever},
    {"climb_overhang3", WrapMode::ClampForever},
    {"climb_preOh", WrapMode::Once},
    {"climb_prepare", WrapMode::Once},
    {"climb_prepare2", WrapMode::Once},
    {"climb_prepare3", WrapMode::Once},
    {"climb_preShort", WrapMode::Once},
    {"climb_preShort2", WrapMode::Once},
    {"climb_preShort3", WrapMode::Once},
    {"climb_short", WrapMode::ClampForever},
    {"climb_short2", WrapMode::ClampForever},
    {"climb_short3", WrapMode::ClampForever},
    {"climb_wallclimb", WrapMode::Loop},
    {"climb_walljump", WrapMode::Loop},
    {"fall", WrapMode::Loop},
    {"idle", WrapMode::Loop},
    {"jogging", WrapMode::Loop},
    {"jump", WrapMode::ClampForever},
    {"jump2", WrapMode::ClampForever},
    {"land", WrapMode::ClampForever},
    {"walk", WrapMode::Loop},
    {"roll", WrapMode::Once},
    {"roll_back", WrapMode::Once},
    {"roll_impact", WrapMode::ClampForever},
    {"roll_side_L", WrapMode::ClampForever},
    {"roll_side_R", WrapMode::ClampForever},
    {"run2", WrapMode::Loop},
    {"shuffle", WrapMode::Loop},
    {"sneak", WrapMode::Loop},
    {"sneak_idle", WrapMode::Loop},
    {"sneak_turn_L", WrapMode::Loop},
    {"sneak_turn_R", WrapMode::Loop},
    {"stand_up", WrapMode::Once},
    {"stand_up_back", WrapMode::Once},
    {"stop", WrapMode::ClampForever},
    {"swim", WrapMode::Loop},
    {"swim_backwards", WrapMode::Loop},
    {"swim_forwards", WrapMode::Loop},
    {"swim_left", WrapMode::Loop},
    {"swim_right", WrapMode::Loop},
    {"sword_draw", WrapMode::ClampForever},
    {"sword_holster", WrapMode::ClampForever},
    {"sword_idle", WrapMode::Loop},
    {"sword_jogging", WrapMode::Loop},
    {"sword_slash1", WrapMode::ClampForever},
    {"sword_slash2", WrapMode::ClampForever},
    {"sword_slash2.5", WrapMode::ClampForever},
    {"sword_slash3", WrapMode::ClampForever},
    {"sword_slash4", WrapMode::ClampForever},
    {"sword_slash5", WrapMode::ClampForever},
    {"sword_stop", WrapMode::ClampForever},
    {"sword_turn", WrapMode::Loop},
    {"sword_turn_L", WrapMode::Loop},
    {"sword_turn_R", WrapMode::Loop},
    {"sword_walk", WrapMode::Loop},
    {"turn", WrapMode::Loop},
    {"turn_L", WrapMode::Loop},
    {"turn_R", WrapMode::Loop},
    {"unarmed_kick1", WrapMode::ClampForever},
    {"unarmed_kick2", WrapMode::ClampForever},
    {"unarmed_punch1", WrapMode::ClampForever},
    {"unarmed_punch2", WrapMode::ClampForever},
    {"throw_shuriken", WrapMode::ClampForever},
}};

std::string MotionSettings::Apply(engine::ClipPlayer& player) {
    std::vector<std::string_view> missing;
    // Both loops look clips up through this, so a turning clip the player lacks is asked for
    // twice; the search in `missing` keeps it from being named twice. The views point at the
    // string literals of the tables, so they stay valid while the message is built.
    const auto find = [&](std::string_view name) {
        engine::AnimationState* state = player[name];
        if (!state && std::find(missing.begin(), missing.end(), name) == missing.end()) missing.push_back(name);
        return state;
    };
    for (std::string_view name : turnClips) {
        if (engine::AnimationState* state = find(name)) state->speed = turnSpeed;
    }
    for (const ClipWrap& entry : clips) {
        if (engine::AnimationState* state = find(entry.clip)) state->wrapMode = entry.wrapMode;
    }
    // Nothing is missing, so the caller gets the empty string and no message is put together.
    if (missing.empty()) return {};
    std::string line = "the clip player on '" + player.gameObject().name() + "' lacks the hero's clips";
    // Comparing with the first name picks the separator, which works because `missing` has no
    // duplicates. With turn_L and walk missing the line ends in: clips 'turn_L', 'walk'.
    for (std::string_view name : missing) line += (name == missing.front() ? " '" : ", '") + std::string(name) + "'";
    return line;
}

}  // namespace kurokumo
