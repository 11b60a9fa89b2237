/*
 * Turns the climb event's text into the animation's climb phase and cross-fades to that phase's
 * clip. DoClimb stores the phase and the short-climb flag and switches the main state to climbing;
 * ClimbMovement then reads them to pick the clip. Phases with several recordings go through
 * PlayVariant, which draws one and starts a timed coroutine that blocks further draws for the
 * clip's length. Each draw has a number, so a timer left over from an earlier draw has no effect
 * on a later one.
 */
#include "hero/ClimbMotions.h"

#include <unordered_map>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "hero/HeroAnim.h"

namespace kurokumo {

namespace names = engine::input_names;
using ClimbState = HeroAnim::ClimbState;

namespace {

constexpr float kVariantFade = 0.1f;     // s
constexpr float kLedgeClipSpeed = 1.1f;  // the vaults play a little faster than recorded

constexpr std::array<std::string_view, 3> kLedges{"climb_ledge", "climb_ledge2", "climb_ledge3"};
constexpr std::array<std::string_view, 3> kClimbs{"climb_1", "climb_2", "climb_3"};
constexpr std::array<std::string_view, 3> kOverhangs{"climb_overhang", "climb_overhang2", "climb_overhang3"};
constexpr std::array<std::string_view, 3> kPrepares{"climb_prepare", "climb_prepare2", "climb_prepare3"};
constexpr std::array<std::string_view, 3> kPreShorts{"climb_preShort", "climb_preShort2", "climb_preShort3"};
constexpr std::array<std::string_view, 3> kShorts{"climb_short", "climb_short2", "climb_short3"};

// Used as a clip speed, the result means forwards (1), backwards (-1) or frozen (0).
float Sign(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }

void SetSpeed(engine::ClipPlayer& clips, std::string_view clip, float speed) {
    if (engine::AnimationState* state = clips[clip]) state->speed = speed;
}

}  // namespace

void ClimbMotions::DoClimb(const std::string& s) {
    static const std::unordered_map<std::string, ClimbState> kByText{
        {"WallClimb", ClimbState::WallClimb}, {"WallJump", ClimbState::WallJump}, {"PreOh", ClimbState::PreOh},
        {"Overhang", ClimbState::Overhang},   {"Prepare", ClimbState::Prepare},   {"PreShort", ClimbState::PreShort},
        {"Ledge", ClimbState::Ledge},         {"Catch", ClimbState::Catch},       {"Corner", ClimbState::Corner},
        {"HangL", ClimbState::HangL},         {"HangR", ClimbState::HangR},       {"Climb", ClimbState::Climb},
        {"Short", ClimbState::Short},         {"Edge", ClimbState::Edge},         {"Top", ClimbState::Top},
    };
    // Returns early so that the line at the end does not put the main state back to climbing.
    if (s == "None") {
        // The physics step decides when the hero is back on his feet or falling.
        anim_.climbState = ClimbState::None;
        isShort = false;
        return;
    }
    // An unknown text keeps the current phase, yet the main state still becomes climbing.
    if (const auto found = kByText.find(s); found != kByText.end()) anim_.climbState = found->second;
    // isShort outlives its own phase: after "Short" and then "Edge" the hang still uses the short
    // clips, until "Climb", "Overhang" or "None" clears it.
    if (s == "Overhang" || s == "Climb") isShort = false;
    if (s == "Short") isShort = true;
    // Back on an edge, the next ledge or climb up may start its own variant at once.
    if (s == "Edge") climbMotion.playing = false;
    anim_.mainState = MainState::Climbing;
}

void ClimbMotions::ClimbMovement() {
    engine::ClipPlayer& clips = *anim_.a;
    const engine::Input& in = anim_.input();
    switch (anim_.climbState) {
        case ClimbState::WallClimb:
            // Climbing down plays the clip backwards, and without input a speed of 0 holds the
            // pose.
            SetSpeed(clips, "climb_wallclimb", Sign(in.GetAxis(names::kVertical)));
            clips.CrossFade("climb_wallclimb", 0.4f);
            break;
        case ClimbState::WallJump: clips.CrossFade("climb_walljump", 0.4f); break;
        case ClimbState::Overhang: PlayVariant(overhangMotion, kOverhangs); break;
        case ClimbState::Prepare: PlayVariant(prepareMotion, kPrepares); break;
        case ClimbState::PreShort: PlayVariant(preShortMotion, kPreShorts); break;
        case ClimbState::PreOh: clips.CrossFade("climb_preOh", 0.3f); break;
        case ClimbState::Ledge:
            // Which vault will be drawn is not known yet, so all three get the speed.
            for (std::string_view ledge : kLedges) SetSpeed(clips, ledge, kLedgeClipSpeed);
            // Vaults and climbs up share one hold, so neither can start a variant during the
            // other's unless "Edge" has released it.
            PlayVariant(climbMotion, kLedges);
            break;
        case ClimbState::Catch: clips.CrossFade("climb_catch", 0.0f); break;
        case ClimbState::Climb: PlayVariant(climbMotion, kClimbs); break;
        case ClimbState::Short: PlayVariant(shortMotion, kShorts); break;
        case ClimbState::Edge: HangOrShuffle(in.GetAxis(names::kHorizontal)); break;
        case ClimbState::Corner: clips.CrossFade("climb_corner", 0.4f); break;
        case ClimbState::HangL: clips.CrossFade("climb_hangL", 0.3f); break;
        case ClimbState::HangR: clips.CrossFade("climb_hangR", 0.3f); break;
        case ClimbState::Top: clips.CrossFade("climb_lift", 0.2f); break;
        case ClimbState::None: break;
    }
}

void ClimbMotions::HangOrShuffle(float horizontal) {
    engine::ClipPlayer& clips = *anim_.a;
    if (horizontal == 0.0f) {
        clips.CrossFade(isShort ? "climb_hangShort" : "climb_hang", 0.15f);
        return;
    }
    clips.CrossFade(isShort ? "climb_edgeShort" : "climb_edge", 0.2f);
    // The same shuffle plays backwards to the left; a corner keeps the way of the last shuffle.
    const float way = Sign(horizontal);
    // `horizontal` is not 0 here, so the speed is 1 or -1 and the shuffle cannot freeze.
    for (std::string_view clip : {"climb_corner", "climb_edgeShort", "climb_edge"}) SetSpeed(clips, clip, way);
}

// Called again on every frame of the phase; setting `playing` on the first call makes the
// following ones return, so the clip is not redrawn midway.
void ClimbMotions::PlayVariant(VariantHold& hold, const Variants& clips) {
    if (hold.playing) return;
    hold.playing = true;
    // The array holds three clips, so the drawn index has to be 0, 1 or 2.
    const std::string_view drawn = clips[static_cast<std::size_t>(anim_.random().Range(0, 3))];
    anim_.a->CrossFade(drawn, kVariantFade);
    // Held for the clip's recorded length, whatever speed it plays at.
    const engine::AnimationState* state = (*anim_.a)[drawn];
    // The number is raised before it is passed, so this timer matches only this draw. A missing
    // clip counts as 0 s and does not block the phase.
    anim_.StartCoroutine(HoldVariant(hold, ++hold.draw, state ? state->length() : 0.0f));
}

// `hold` is a reference kept across the wait, so it must be a member that outlives the coroutine.
engine::Coroutine ClimbMotions::HoldVariant(VariantHold& hold, std::uint32_t draw, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Say draw 4 is held for 2 s, but "Edge" releases it after 1 s and draw 5 starts: when the
    // first timer ends, 4 is not 5 and the newer hold stays.
    if (hold.draw == draw) hold.playing = false;
}

void ClimbMotions::ForgetVariants() {
    for (VariantHold* hold : {&climbMotion, &overhangMotion, &prepareMotion, &preShortMotion, &shortMotion}) {
        hold->playing = false;
        // A new number also outdates any timer that is still running.
        ++hold->draw;
    }
}

}  // namespace kurokumo
