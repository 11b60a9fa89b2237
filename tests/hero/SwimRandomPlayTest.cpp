// Random but player-like play in and around the pool, at the frame rates phones and desktops run,
// with the camera level or tilted for dives: whatever the input, the water holds the hero as it
// should, lets him go onto land, and never takes his control for good.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "RandomPlayer.h"
#include "SwimPool.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"

namespace kurokumo::test {
namespace {

constexpr int kFrameRates[] = {30, 60, 90, 120, 144};
constexpr float kCameraTilts[] = {0.0f, 55.0f, 70.0f, -20.0f};  // degrees down
constexpr float kFastestInWater = 6.0f;  // m/s, well above what a stroke and the limit allow
constexpr double kSlowedDown = 1.0;      // s in the water, after which a fall or a sprint into it is spent

bool IsFinite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class SwimRandomPlayTest : public SwimPool, public ::testing::WithParamInterface<std::uint32_t> {
  protected:
    static constexpr float kArenaHalf = 30.0f;  // m

    SwimRandomPlayTest() {
        // Walls keep the wandering hero by the pool, as a level's would.
        Box("ArenaNorth", {0, 2, kArenaHalf}, {2 * kArenaHalf, 4, 1});
        Box("ArenaSouth", {0, 2, -kArenaHalf}, {2 * kArenaHalf, 4, 1});
        Box("ArenaEast", {kArenaHalf, 2, 0}, {1, 4, 2 * kArenaHalf});
        Box("ArenaWest", {-kArenaHalf, 2, 0}, {1, 4, 2 * kArenaHalf});
    }

    float Speed() const { return glm::length(body->velocity()); }
    // m/s after a second of the stick held to the right.
    float SpeedFromTheStick() {
        Play(R"({ "steps": [ { "frame": 1, "axes": { "Horizontal": 1 } } ] })");
        Run(50);
        return Speed();
    }

    engine::KeyboardMouseSource& keyboardMouse = engine.Service<engine::Input>().AddSource<engine::KeyboardMouseSource>();
};

TEST_P(SwimRandomPlayTest, TheWaterNeverTakesTheHerosControlForGood) {
    const std::uint32_t seed = GetParam();
    const int fps = kFrameRates[seed % std::size(kFrameRates)];
    const double frame = 1.0 / fps;
    SCOPED_TRACE("seed " + std::to_string(seed) + " at " + std::to_string(fps) + " fps");
    LookDown(kCameraTilts[seed % std::size(kCameraTilts)]);
    if (seed % 2 == 0) PlaceInWater(1.6f, 0.0f, -2.0f);  // else he starts on the deck
    RandomPlayer player(seed, frame, keyboardMouse);

    double inWater = 0.0;  // s, in a row
    const long frames = std::lround(40.0 * fps);
    for (long i = 1; i <= frames; ++i) {
        player.Play(i);
        engine.Frame(frame);
        const engine::Vec3 position = hero->transform().position();
        ASSERT_TRUE(IsFinite(position) && IsFinite(body->velocity())) << "frame " << i;
        ASSERT_GT(position.y, -0.2f) << "frame " << i << ": through the floor";
        // The water holds him weightless and out of the motor's hands, and lets go of both.
        ASSERT_EQ(body->useGravity, !swim->isSwimming) << "frame " << i;
        ASSERT_EQ(motor->canMove, !swim->isSwimming) << "frame " << i;
        inWater = swim->isSwimming ? inWater + frame : 0.0;
        if (swim->isSwimming) {
            ASSERT_LE(Depth(), kSurface + 0.01f) << "frame " << i << ": below the pool floor";
        }
        if (inWater > kSlowedDown) {
            ASSERT_LT(Speed(), kFastestInWater) << "frame " << i;
        }
    }

    // Put the keyboard down: afloat at the float depth, or standing still on land or in the shallows.
    player.LetGo();
    Run(600);
    if (swim->isSwimming && !motor->grounded) {
        EXPECT_NEAR(Depth(), 1.6f, 0.05f);
    }
    EXPECT_LT(Speed(), 0.05f);
    EXPECT_GT(SpeedFromTheStick(), 0.5f) << "swimming or walking, the stick moves him";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SwimRandomPlayTest, ::testing::Range<std::uint32_t>(1, 21));

}  // namespace
}  // namespace kurokumo::test
