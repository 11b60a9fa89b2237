// Random but player-like play, at the frame rates phones and desktops run: whatever the input,
// the hero never loses control.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "HeroAnimRig.h"
#include "RandomPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"

namespace kurokumo::test {
namespace {

constexpr double kLongestPassingState = 3.0;  // s a passing state may last on the ground
constexpr double kSettledOnGround = 0.5;      // s on the ground without a jump, after which its carry is gone
constexpr int kFrameRates[] = {30, 60, 90, 120, 144};

// Main states that last only as long as something plays out; the toggled ones and Normal may stay.
bool IsPassing(MainState state) {
    return state != MainState::Normal && state != MainState::Sneak && state != MainState::Combat &&
           state != MainState::Balance;
}

bool IsFinite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class HeroRandomPlayTest : public HeroAnimRig, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    static constexpr float kArena = 90.0f;  // m across, inside the walls
    static constexpr float kBeamZ = 12.0f;  // m

    HeroRandomPlayTest() : HeroAnimRig(kArena + 10.0f) {
        Box("Beam", {0, -0.48f, kBeamZ}, {20, 1, 1}).SetLayer(HeroMotor::beamLayer);
        // Walls keep the wandering hero on the floor, as a level's would.
        const float half = kArena / 2 + 0.5f;
        Box("WallNorth", {0, 1, half}, {kArena + 2, 2, 1});
        Box("WallSouth", {0, 1, -half}, {kArena + 2, 2, 1});
        Box("WallEast", {half, 1, 0}, {1, 2, kArena + 2});
        Box("WallWest", {-half, 1, 0}, {1, 2, kArena + 2});
    }

    engine::GameObject& Box(const std::string& name, const engine::Vec3& position, const engine::Vec3& size) {
        engine::GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().size = size;
        return object;
    }

    // The most the sprint push holds against the ground drag.
    float SprintSpeed() const { return motor->sprintSpeed / (motor->groundDrag * static_cast<float>(kFrame)); }

    float HorizontalSpeed() const {
        const engine::Vec3 v = body->velocity();
        return std::hypot(v.x, v.z);
    }

    engine::KeyboardMouseSource& keyboardMouse = engine.Service<engine::Input>().AddSource<engine::KeyboardMouseSource>();
};

// How long something has held, in seconds of play.
struct Streak {
    double seconds = 0.0;
    void Count(bool holds, double frame) { seconds = holds ? seconds + frame : 0.0; }
};

TEST_P(HeroRandomPlayTest, TheHeroNeverLosesControl) {
    const std::uint32_t seed = GetParam();
    const int fps = kFrameRates[seed % std::size(kFrameRates)];
    const double frame = 1.0 / fps;
    SCOPED_TRACE("seed " + std::to_string(seed) + " at " + std::to_string(fps) + " fps");
    Settle();
    RandomPlayer player(seed, frame, keyboardMouse);
    bool jumped = false;  // in this frame
    motor->doJumpDel += [&jumped] { jumped = true; };

    Streak rolling, evading, onGround, passingOnGround;
    MainState lastState = anim->mainState;
    double worstRoll = 0.0;
    const long frames = std::lround(45.0 * fps);  // 45 s of play
    for (long i = 1; i <= frames; ++i) {
        player.Play(i);
        jumped = false;
        engine.Frame(frame);
        const engine::Vec3 position = hero->transform().position();
        ASSERT_TRUE(IsFinite(position) && IsFinite(body->velocity()) && IsFinite(hero->transform().forward()))
            << "frame " << i;
        ASSERT_GT(position.y, -0.2f) << "frame " << i << ": through the floor";

        rolling.Count(anim->evadeState != EvadeState::None, frame);
        evading.Count(motor->moveState == MoveState::Evade, frame);
        worstRoll = std::max(worstRoll, rolling.seconds);
        ASSERT_LT(rolling.seconds, kLongestPassingState) << "frame " << i << ": a roll that does not end";
        ASSERT_LT(evading.seconds, kLongestPassingState) << "frame " << i << ": the motor stays in its evade";

        // A jump carries the hero on along his travel, on top of his run.
        onGround.Count(motor->grounded && !jumped, frame);
        passingOnGround.Count(motor->grounded && IsPassing(anim->mainState) && anim->mainState == lastState, frame);
        lastState = anim->mainState;
        ASSERT_LT(passingOnGround.seconds, kLongestPassingState)
            << "frame " << i << ": main state " << static_cast<int>(anim->mainState) << " stays on the ground";
        if (onGround.seconds > kSettledOnGround) {
            ASSERT_LE(HorizontalSpeed(), SprintSpeed() * 1.01f) << "frame " << i;
        }
    }

    // Put the keyboard down: the hero comes to rest, in a state he stays in, and the stick moves him.
    player.LetGo();
    Run(250);
    EXPECT_FALSE(IsPassing(anim->mainState)) << static_cast<int>(anim->mainState);
    EXPECT_EQ(anim->evadeState, EvadeState::None);
    EXPECT_NE(motor->moveState, MoveState::Evade);
    EXPECT_LT(HorizontalSpeed(), 1e-3f);
    Play(R"({ "steps": [ { "frame": 1, "axes": { "Horizontal": 1 } } ] })");
    Run(40);
    EXPECT_GT(HorizontalSpeed(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HeroRandomPlayTest, ::testing::Range<std::uint32_t>(1, 31));

}  // namespace
}  // namespace kurokumo::test
