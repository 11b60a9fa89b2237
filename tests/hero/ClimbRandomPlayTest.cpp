// Random but player-like play, E included, on a small climbing course at the frame rates phones
// and desktops run: every climb phase that plays something out ends, and the hero never loses
// control.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ClimbRig.h"
#include "RandomPlayer.h"

namespace kurokumo::test {
namespace {

constexpr double kLongestPassingPhase = 5.0;  // s; the overhang hang, the longest, lasts 2.2
constexpr double kLongestPassingState = 3.0;  // s a passing main state may last on the ground
constexpr int kFrameRates[] = {30, 60, 90, 120, 144};

// Climb phases that hold the hero only while they play out; hanging and clinging to a wall may last.
bool IsPassing(HeroClimbState state) {
    return state != HeroClimbState::None && state != HeroClimbState::Edge && state != HeroClimbState::WallClimb;
}

bool IsFinite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Streak {
    double seconds = 0.0;
    void Count(bool holds, double frame) { seconds = holds ? seconds + frame : 0.0; }
};

// Every kind of climb object within a few steps of the start, inside walls.
class ClimbRandomPlayTest : public ClimbRig, public ::testing::WithParamInterface<std::uint32_t> {
  protected:
    void SetUp() override {
        ClimbRig::SetUp();
        // A tower with edges one above the other, a top, and an outside corner.
        Block("Tower", {-2, 0, 3}, {2, 6.5f, 5});
        Edge("climbObject", {0, 3.5f, 3});
        Edge("climbObjectOh", {0, 4.6f, 3});  // a short reach above the first
        Edge("climbObjectTop", {0, 6.5f, 3});
        Edge("climbObject", {2, 3.5f, 4}, -90, 2);
        // A low ledge before it; a wall to climb and pull up from, an area with a top under an overhang.
        Block("WallBlock", {-8, 0, 3.1f}, {-4, 5, 5});
        Wall("climbWall", {-6, 5, 3}, 2.4f);
        Block("AreaBlock", {4, 0, 3.1f}, {8, 6, 5});
        Wall("climbArea", {6, 5, 3}, 2.4f);
        Edge("climbObjectTopOh", {6, 6, 3});
        Wall("climbLedge", {0, 1.2f, 1.2f}, 1.2f, 3, 0);
        constexpr float kHalf = 12.0f;
        Block("WallNorth", {-kHalf, 0, kHalf}, {kHalf, 3, kHalf + 1});
        Block("WallSouth", {-kHalf, 0, -kHalf - 1}, {kHalf, 3, -kHalf});
        Block("WallEast", {kHalf, 0, -kHalf}, {kHalf + 1, 3, kHalf});
        Block("WallWest", {-kHalf - 1, 0, -kHalf}, {-kHalf, 3, kHalf});
    }
};

TEST_P(ClimbRandomPlayTest, EveryClimbPhaseEndsAndTheHeroKeepsControl) {
    const std::uint32_t seed = GetParam();
    const int fps = kFrameRates[seed % std::size(kFrameRates)];
    const double frame = 1.0 / fps;
    SCOPED_TRACE("seed " + std::to_string(seed) + " at " + std::to_string(fps) + " fps");
    RandomPlayer player(seed, frame, keys, true);

    Streak phase, passingOnGround;
    HeroClimbState lastPhase = climb->climbState;
    MainState lastState = anim->mainState;
    const long frames = std::lround(45.0 * fps);  // 45 s of play
    for (long i = 1; i <= frames; ++i) {
        player.Play(i);
        engine.Frame(frame);
        const engine::Vec3 position = Position();
        ASSERT_TRUE(IsFinite(position) && IsFinite(hero->transform().forward())) << "frame " << i;
        ASSERT_GT(position.y, -0.2f) << "frame " << i << ": through the floor";

        phase.Count(IsPassing(climb->climbState) && climb->climbState == lastPhase, frame);
        lastPhase = climb->climbState;
        ASSERT_LT(phase.seconds, kLongestPassingPhase)
            << "frame " << i << ": climb phase " << static_cast<int>(climb->climbState) << " does not end";
        // Off the climb and on the ground, the animation comes back from climbing.
        const bool passingMain = anim->mainState == MainState::Climbing || anim->mainState == MainState::Landing;
        passingOnGround.Count(motor->grounded && !climb->isClimbing && passingMain && anim->mainState == lastState,
                              frame);
        lastState = anim->mainState;
        ASSERT_LT(passingOnGround.seconds, kLongestPassingState) << "frame " << i << ": main state "
                                                                 << static_cast<int>(anim->mainState);
    }

    // Put the keyboard down and pull down: off any wall or edge, the hero comes to rest on the
    // ground with the motor back in charge, and the stick moves him.
    player.LetGo();
    Axes(-1, 0);
    Run(400);
    Axes(0, 0);
    Run(250);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_EQ(climb->climbState, HeroClimbState::None);
    EXPECT_TRUE(motor->grounded);
    EXPECT_TRUE(motor->canMove);
    EXPECT_FALSE(body->isKinematic);
    const engine::Vec3 rest = Position();
    Axes(1, 0);
    Run(40);
    EXPECT_GT(glm::distance(Position(), rest), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClimbRandomPlayTest, ::testing::Range<std::uint32_t>(1, 31));

}  // namespace
}  // namespace kurokumo::test
