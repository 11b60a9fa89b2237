// Hanging from edges: the hanging spot, shuffling hand over hand, the ends of an edge, letting go,
// rounding outside and inside corners, and the overhang hang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClimbRig.h"

namespace kurokumo::test {
namespace {

using Texts = std::vector<std::string>;

class ClimbEdgeTest : public ClimbRig {
  protected:
    // How far along its own x axis the hero has moved since `from`, in metres.
    float AlongEdge(const engine::Vec3& from) const {
        return glm::dot(Position() - from, climb->held()->right());
    }
    int Count(const std::string& text) const { return static_cast<int>(std::count(texts.begin(), texts.end(), text)); }
};

struct SpotStep {
    float dist, desired;
    float moved;  // m along the positive axis
};

class ClimbSmoothToSpotTest : public ClimbEdgeTest, public ::testing::WithParamInterface<SpotStep> {};

TEST_P(ClimbSmoothToSpotTest, OneStepMovesByTheRateOfItsBand) {
    const SpotStep step = GetParam();
    const engine::Vec3 before = Position();
    climb->SmoothToSpot(step.dist, step.desired, engine::kForward, -engine::kForward);
    EXPECT_NEAR(glm::dot(Position() - before, hero->transform().forward()), step.moved, 1e-5f);
    EXPECT_NEAR(glm::length(Position() - before), std::abs(step.moved), 1e-5f) << "moved off its axis";
}

constexpr float kStep = 0.7f * 0.02f;  // climbSpeed × frame time
const SpotStep kSpotSteps[] = {
    {0.404f, 0.4f, 0.0f},              // the same at two decimals
    {0.55f, 0.4f, kStep * 2 * 2},      // far out: fast
    {0.45f, 0.4f, kStep / (2 / 1.5f)}, // a little out: slow
    {0.3f, 0.4f, -kStep * 2},          // too close: back
};

INSTANTIATE_TEST_SUITE_P(Bands, ClimbSmoothToSpotTest, ::testing::ValuesIn(kSpotSteps));

struct Shuffle {
    int horizontal;
    const char* endText;
};

class ClimbShuffleTest : public ClimbEdgeTest, public ::testing::WithParamInterface<Shuffle> {};

TEST_P(ClimbShuffleTest, ShufflesToTheEndOfTheEdgeAndDropsOffIt) {
    const Shuffle shuffle = GetParam();
    engine::GameObject& edge = Edge("climbObject", {0, 3, 1});
    HangFrom(edge);
    Axes(0, shuffle.horizontal);
    ASSERT_GT(RunUntilText(shuffle.endText, 400), 0);
    EXPECT_NEAR(std::abs(Local().x), 0.44f, 0.01f);
    ASSERT_GT(RunUntilText("None", 100), 0);
    EXPECT_EQ(texts.back(), "None");
    EXPECT_GT(Count(shuffle.endText), 1) << "announced every frame at the end";
    EXPECT_EQ(Count("Corner"), 0) << "the held edge taken for a corner";
    EXPECT_FALSE(climb->isClimbing);
    // Let go where the edge ends, 2 m from its middle.
    EXPECT_NEAR(std::abs(Position().x), 2.0f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Sides, ClimbShuffleTest, ::testing::Values(Shuffle{1, "HangR"}, Shuffle{-1, "HangL"}));

TEST_F(ClimbEdgeTest, EachShuffleCycleStartsSlowThenGoesAtClimbSpeed) {
    HangFrom(Edge("climbObject", {0, 3, 1}, 0, 8));
    const engine::Vec3 start = Position();
    Axes(0, 1);
    Run(15);  // 0.3 s, inside the slow start of 0.35 s
    EXPECT_NEAR(AlongEdge(start), 15 * 0.02f * 0.2f, 0.003f);
    Run(5);
    const engine::Vec3 fast = Position();
    Run(50);  // 1 s at climbSpeed
    EXPECT_NEAR(AlongEdge(fast), 0.7f, 0.01f);
    // The next cycle starts slow again, 1.75 s after the first.
    Run(20);
    const engine::Vec3 second = Position();
    Run(15);
    EXPECT_NEAR(AlongEdge(second), 15 * 0.02f * 0.2f, 0.003f);
    EXPECT_NEAR(Local().y, -kH, 0.02f) << "sank while shuffling";
    EXPECT_NEAR(Local().z, -kW, 0.02f);
}

TEST_F(ClimbEdgeTest, ShufflingBackFromAnEndHangsAgain) {
    HangFrom(Edge("climbObject", {0, 3, 1}));
    Axes(0, 1);
    ASSERT_GT(RunUntilText("HangR", 400), 0);
    Axes(0, -1);
    Run(10);
    Axes(0, 0);
    Run(5);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "Edge");
    EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
    EXPECT_LT(Local().x, 0.44f);
}

TEST_F(ClimbEdgeTest, PullingDownAtAnEndNeitherHangsThereNorDrops) {
    HangFrom(Edge("climbObject", {0, 3, 1}));
    Axes(0, 1);
    ASSERT_GT(RunUntilText("HangR", 400), 0);
    Axes(0, 0);
    Play(Timeline(AxesAt(1, -0.5f, 0)));
    Run(1);
    texts.clear();
    Run(20);
    EXPECT_EQ(texts, Texts{});
    EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
}

TEST_F(ClimbEdgeTest, PullingFullyDownLetsGoMidEdge) {
    HangFrom(Edge("climbObject", {0, 3, 1}));
    Axes(-1, 0);
    ASSERT_GT(RunUntilText("None", 3), 0);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_NEAR(Position().x, 0.0f, 0.01f);
    Axes(0, 0);
    Run(100);
    EXPECT_TRUE(motor->grounded);
}

// A block whose corner at the origin the hero's edge meets another edge at.
struct Corner {
    const char* name;
    float yaw;          // degrees, of the edge round the corner
    engine::Vec3 pivot;  // of the edge round the corner
    engine::Vec3 facing; // the hero's forward once round
};

class ClimbCornerTest : public ClimbEdgeTest, public ::testing::WithParamInterface<Corner> {};

TEST_P(ClimbCornerTest, ShufflingIntoACornerSwingsRoundOntoTheNextEdge) {
    const Corner corner = GetParam();
    engine::GameObject& first = Edge("climbObject", {-2, 3, 1});
    engine::GameObject& next = Edge("climbObject", corner.pivot, corner.yaw, 3);
    hero->transform().SetPosition({-2.5f, 0, 0});
    HangFrom(first);
    Axes(0, 1);
    ASSERT_GT(RunUntilText("Corner", 400), 0);
    EXPECT_EQ(climb->held(), &next.transform());
    ASSERT_GT(RunUntilText("Edge", 200), 0);
    Axes(0, 0);
    Run(60);
    EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
    EXPECT_NEAR(glm::dot(hero->transform().forward(), corner.facing), 1.0f, 1e-4f);
    EXPECT_NEAR(Local().y, -kH, 0.02f);
    EXPECT_NEAR(Local().z, -kW, 0.02f);
    EXPECT_GT(Local().x, -0.44f) << "came round beyond the end of the next edge";
    EXPECT_LT(Local().x, 0.0f) << "came round far from the corner";
    // Shuffling on goes along the new edge, away from the corner.
    const engine::Vec3 round = Position();
    Axes(0, 1);
    Run(60);
    EXPECT_GT(AlongEdge(round), 0.2f);
    EXPECT_EQ(climb->held(), &next.transform());
}

INSTANTIATE_TEST_SUITE_P(
    Corners, ClimbCornerTest,
    ::testing::Values(Corner{"Outside", -90, {0, 3, 2.5f}, {-1, 0, 0}}, Corner{"Inside", 90, {0, 3, -0.5f}, {1, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbEdgeTest, UnderAnOverhangTheHeroHangsForItsTimeThenHangsAsOnAnyEdge) {
    engine::GameObject& edge = Edge("climbObjectOh", {0, 3.5f, 1});
    HoldE();
    ASSERT_GT(RunUntilText("Overhang", 100), 0);
    ReleaseE();
    EXPECT_EQ(climb->climbState, HeroClimbState::Overhang);
    const int hang = RunUntilText("Edge", 200);
    EXPECT_NEAR(hang, 2.2 / kFrame, 1);
    EXPECT_EQ(climb->held(), &edge.transform());
    EXPECT_NEAR(Local().y, -kH, 0.02f);
    EXPECT_NEAR(Local().z, -kW, 0.02f);
}

}  // namespace
}  // namespace kurokumo::test
