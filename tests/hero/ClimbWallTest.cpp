// Climbing walls and areas up and down, vaulting a low ledge and pulling up on top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClimbRig.h"

namespace kurokumo::test {
namespace {

using Texts = std::vector<std::string>;

// Walls here hang from their top line, so a panel of kWallTop - kWallBottom = 3.4 m ends 2.6 m
// above the floor, out of reach of the standing hero's feet.
class ClimbWallTest : public ClimbRig {
  protected:
    static constexpr float kWallTop = 6.0f;     // m
    static constexpr float kWallBottom = 2.6f;  // m, just above the standing sweep's start

    // E down for one frame.
    void TapE() {
        // Key changes count from the next frame on, so a frame has to run between press and
        // release for the hero to see E held.
        HoldE();
        Run(1);
        ReleaseE();
    }
    // Catches the wall panel in front from standing and runs until the hero climbs it.
    void StartClimbing() {
        // RunUntilText looks through every text recorded so far, which is why this relies on SetUp
        // having cleared them. A failed ASSERT leaves just this helper; the calling test runs on.
        HoldE();
        ASSERT_GT(RunUntilText("WallJump", 3), 0);
        ReleaseE();
        ASSERT_GT(RunUntilClimb(HeroClimbState::WallClimb, 60), 0);
    }
    // Holds W until the hero's own height, not that of his hands, reaches `height`, for at most
    // 400 frames (8 s). He may end up to one frame's climb above it.
    void ClimbTo(float height) {
        Axes(1, 0);
        for (int frame = 0; frame < 400 && Position().y < height; ++frame) Run(1);
        Axes(0, 0);
        ASSERT_GE(Position().y, height);
    }
};

TEST_F(ClimbWallTest, AWallIsJumpedAtClimbedUpAndHungFromAtItsTop) {
    engine::GameObject& wall = Wall("climbWall", {0, kWallTop, 1}, kWallTop - kWallBottom);
    StartClimbing();
    EXPECT_EQ(texts, (Texts{"WallJump", "WallClimb"}));
    EXPECT_EQ(climb->held(), &wall.transform());
    // Without input the hero holds still on the wall.
    Run(20);
    // The first 20 frames let the catch settle; the next 20 must then show no drift at all.
    const engine::Vec3 still = Position();
    Run(20);
    EXPECT_NEAR(glm::distance(Position(), still), 0.0f, 1e-4f);
    // The pivot is at z = 1, so keeping kW from it puts the hero at z = 0.6.
    EXPECT_NEAR(Local().z, -kW, 0.02f);

    Axes(1, 0);
    // "Edge" is not among the texts checked above, so finding it means the top was reached during
    // this climb.
    ASSERT_GT(RunUntilText("Edge", 400), 0);
    Axes(0, 0);
    Run(60);
    EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
    // Hanging is measured from the wall's own top line: 6 - 2.12 puts the hero at 3.88 m.
    EXPECT_NEAR(Local().y, -kH, 0.02f);
    EXPECT_NEAR(Local().z, -kW, 0.02f);
}

struct WallCatch {
    const char* name;
    float height;  // m of the hero at the catch
    bool swimming;
    // Every text raised up to the frame the climb enters WallClimb, in order.
    std::vector<std::string> texts;
};

class ClimbWallCatchTest : public ClimbWallTest, public ::testing::WithParamInterface<WallCatch> {};

TEST_P(ClimbWallCatchTest, AWallIsCaughtFromTheGroundTheAirAndTheWater) {
    const WallCatch c = GetParam();
    // The panel moves up with the hero, so each case meets it at the same relative height: its
    // lower end is at 2.62 m for a catch from the floor and at 4.12 m for one from 1.5 m.
    const float bottom = c.height + kH + 0.4f + 0.1f;
    engine::GameObject& wall = Wall("climbWall", {0, bottom + 3, 1}, 3);
    swim->isSwimming = c.swimming;
    // No frame runs between placing him and the press of E, so he has not yet fallen when the key
    // goes down.
    if (c.height > 0) hero->transform().SetPosition({0, c.height, 0});
    TapE();
    ASSERT_GT(RunUntilClimb(HeroClimbState::WallClimb, 60), 0);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(climb->held(), &wall.transform());
}

// The last two cases start at the same height and differ in the swimming flag alone, which brings
// the "WallJump" back.
INSTANTIATE_TEST_SUITE_P(
    Catches, ClimbWallCatchTest,
    ::testing::Values(WallCatch{"Standing", 0, false, {"WallJump", "WallClimb"}},
                      WallCatch{"FromTheAir", 1.5f, false, {"WallClimb"}},
                      WallCatch{"Swimming", 1.5f, true, {"WallJump", "WallClimb"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbWallTest, ClimbingDownEndsWhereTheWallEndsBelow) {
    Wall("climbWall", {0, kWallTop, 1}, kWallTop - kWallBottom);
    StartClimbing();
    // Starts the descent at least 0.6 m above the wall's lower end, so that the way down is really
    // climbed.
    ClimbTo(3.2f);
    texts.clear();
    Axes(-1, 0);
    ASSERT_GT(RunUntilText("None", 200), 0);
    // The climb ends when the hero's own position, which is 0 when he stands on the floor, comes
    // level with the wall's lower end.
    EXPECT_NEAR(Position().y, kWallBottom, 0.05f);
    Axes(0, 0);
    // 150 frames are 3 s; a fall from 2.6 m takes less than one.
    Run(150);
    EXPECT_TRUE(motor->grounded);
    EXPECT_FALSE(climb->isClimbing);
}

TEST_F(ClimbWallTest, ClimbingDownAWallWhoseFaceLiesOnItsPivotGoesOnWhileTheWallDoes) {
    // The hero keeps offsetToWall from the pivot give or take the two-decimal band: a ray just
    // that long would meet the face or not by rounding.
    Wall("climbWall", {0, kWallTop, 1}, kWallTop - kWallBottom, 4, 0);
    StartClimbing();
    ClimbTo(3.4f);
    texts.clear();
    Axes(-1, 0);
    // These 0.8 s of descent must cover less than the 0.8 m left above the wall's lower end, or a
    // proper end of the climb would fail the test. Raise the start if climbing down gets faster.
    Run(40);
    EXPECT_EQ(texts, Texts{});
    EXPECT_EQ(climb->climbState, HeroClimbState::WallClimb);
}

TEST_F(ClimbWallTest, PullingDownOntoGroundEndsTheClimb) {
    Wall("climbWall", {0, kWallTop, 1}, kWallTop - kWallBottom);
    StartClimbing();
    // The step made next fills the space from the floor to 3.1 m, including the origin and the
    // hero's place at the wall, so he has to be above it first.
    ClimbTo(3.6f);
    // A step at the wall's foot, reaching higher than the wall's lower end.
    Block("Step", {-2, 0, -0.5f}, {2, 3.1f, 0.8f});
    Axes(-1, 0);
    ASSERT_GT(RunUntilText("None", 100), 0);
    // Tells the two ways of ending apart: the wall's lower end would have let him down to 2.6 m,
    // the step stops him above 3.
    EXPECT_GT(Position().y, 3.0f);
}

TEST_F(ClimbWallTest, EPressedOnAWallLetsGo) {
    Wall("climbWall", {0, kWallTop, 1}, kWallTop - kWallBottom);
    // The press that caught the wall, held on a while, does not let go.
    HoldE();
    // E stays down for 0.3 s, through the catch and into the climb, so a check of the held key
    // instead of a new press would drop him.
    Run(15);
    ReleaseE();
    ASSERT_EQ(climb->climbState, HeroClimbState::WallClimb);
    ClimbTo(3.2f);
    texts.clear();
    HoldE();
    ASSERT_GT(RunUntilText("None", 3), 0);
    ReleaseE();
    Run(150);
    EXPECT_TRUE(motor->grounded);
}

struct AreaCatch {
    const char* name;
    bool fromAir;
    int eFrames;  // frames E is held from the catch on
    std::vector<std::string> texts;
};

class ClimbAreaTest : public ClimbWallTest, public ::testing::WithParamInterface<AreaCatch> {};

TEST_P(ClimbAreaTest, AnAreaIsJumpedOntoAndClimbedAsAWall) {
    const AreaCatch c = GetParam();
    const float base = c.fromAir ? 1.5f : 0.0f;  // m, the hero's height at the catch
    // The top stays at 8 m while the lower end follows the hero: 2.72 m up for a standing catch
    // (5.28 m of area), 4.22 m from the air (3.78 m).
    engine::GameObject& area = Wall("climbArea", {0, 8, 1}, 8 - (base + kH + 0.4f + 0.2f));
    if (c.fromAir) hero->transform().SetPosition({0, base, 0});
    HoldE();
    Run(c.eFrames);
    ReleaseE();
    ASSERT_GT(RunUntilClimb(HeroClimbState::WallClimb, 100), 0);
    // Another 1.2 s, so that a text raised late or once too often shows up in the comparison.
    Run(60);
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(climb->held(), &area.transform());
    EXPECT_EQ(climb->climbState, HeroClimbState::WallClimb);
    EXPECT_NEAR(Local().z, -kW, 0.02f);
    ClimbTo(Position().y + 0.5f);
}

// One frame more of E separates the two catches from the air: held for two frames it adds "Short",
// let go after one it goes from "PreShort" to the wall.
INSTANTIATE_TEST_SUITE_P(
    Catches, ClimbAreaTest,
    ::testing::Values(AreaCatch{"Standing", false, 1, {"WallClimb", "WallClimb"}},
                      AreaCatch{"FromTheAirHoldingE", true, 2, {"PreShort", "Short", "WallClimb"}},
                      AreaCatch{"FromTheAirLettingGo", true, 1, {"PreShort", "WallClimb"}}),
    [](const auto& info) { return std::string(info.param.name); });

class ClimbLedgeTest : public ClimbRig {
  protected:
    static constexpr float kLedgeTop = 1.2f;  // m
    // A low wall 0.4 thick from z = 0.9 on, its pivot on its top front line.
    engine::GameObject& Ledge() {
        // Wall makes each panel 0.3 m deep; with the face on the pivot this one fills z from 0.9
        // to 1.2, from the floor up to its top line.
        return Wall("climbLedge", {0, kLedgeTop, 0.9f}, kLedgeTop, 3, 0, 0);
    }
};

TEST_F(ClimbLedgeTest, ALowLedgeIsVaultedOver) {
    Ledge();
    HoldE();
    ASSERT_GT(RunUntilText("Ledge", 3), 0);
    ReleaseE();
    // The peak has to be sampled on each frame, since the hero is down again when the vault is
    // over. It must lie between 1.2 and 1.5 m: over the ledge, but without a leap.
    float highest = 0;
    for (int frame = 0; frame < 300 && climb->isClimbing; ++frame) {
        Run(1);
        highest = std::max(highest, Position().y);
    }
    EXPECT_EQ(texts, (Texts{"Ledge", "None"}));
    EXPECT_GT(highest, kLedgeTop);
    EXPECT_LT(highest, kLedgeTop + 0.3f);
    Run(30);
    EXPECT_TRUE(motor->grounded);
    EXPECT_GT(Position().z, 1.3f + 0.3f) << "came down on or before the ledge";
    EXPECT_NEAR(Position().z, 1.8f, 0.25f);
}

TEST_F(ClimbLedgeTest, AnEdgeFoundInTheSameFrameWinsOverTheLedge) {
    Ledge();
    engine::GameObject& edge = Edge("climbObject", {0, 3.5f, 1});
    HoldE();
    Run(1);
    // Both catches happen within the single frame: the ledge is announced first, then the edge
    // takes over and is the object held.
    EXPECT_EQ(texts, (Texts{"Ledge", "WallJump"}));
    EXPECT_EQ(climb->climbState, HeroClimbState::WallJump);
    EXPECT_EQ(climb->held(), &edge.transform());
}

struct PullUp {
    const char* edge;
    // The text raised first when E is pressed on this edge.
    const char* windUp;
};

class ClimbPullUpTest : public ClimbRig, public ::testing::WithParamInterface<PullUp> {};

TEST_P(ClimbPullUpTest, FromATopEdgeTheHeroPullsUpOnTop) {
    const PullUp pull = GetParam();
    constexpr float kTop = 3.0f;
    // The block's front and top meet in the edge line, so there is ground to stand on right behind
    // the edge.
    Block("Top", {-3, 0, 1}, {3, kTop, 4});
    HangFrom(Edge(pull.edge, {0, kTop, 1}));
    // HangFrom has let go of E and cleared the texts, so this is a new press and the record starts
    // with the wind-up. E stays down because a release during the wind-up would leave him hanging.
    HoldE();
    ASSERT_GT(RunUntilText("Top", 60), 0);
    EXPECT_NEAR(RunUntilText("None", 200), 0, 200);
    ReleaseE();
    Run(40);
    EXPECT_EQ(texts, (Texts{pull.windUp, "Top", "None"}));
    EXPECT_TRUE(motor->grounded);
    EXPECT_NEAR(Position().y, kTop, 0.05f);
    EXPECT_GT(Position().z, 1.0f) << "not on top";
}

INSTANTIATE_TEST_SUITE_P(TopEdges, ClimbPullUpTest,
                         ::testing::Values(PullUp{"climbObjectTop", "Prepare"}, PullUp{"climbObjectTopOh", "PreOh"}),
                         [](const auto& info) { return std::string(info.param.edge); });

TEST_F(ClimbWallTest, FromTheTopOfAClimbedWallTheHeroPullsUpOnTop) {
    // The panel reaches from z = 0.9 to 1.2, so the block begins right behind it and does not
    // stand in the climber's way.
    Block("Top", {-3, 0, 1.2f}, {3, kWallTop, 4});
    Wall("climbWall", {0, kWallTop, 1}, kWallTop - kWallBottom);
    StartClimbing();
    Axes(1, 0);
    ASSERT_GT(RunUntilText("Edge", 400), 0);
    Axes(0, 0);
    Run(30);
    // Drops the texts of the climb up, so that the pull-up alone is compared below.
    texts.clear();
    HoldE();
    ASSERT_GT(RunUntilText("None", 200), 0);
    ReleaseE();
    Run(40);
    EXPECT_EQ(texts, (Texts{"Prepare", "Top", "None"}));
    EXPECT_TRUE(motor->grounded);
    EXPECT_NEAR(Position().y, kWallTop, 0.05f);
}

}  // namespace
}  // namespace kurokumo::test
