// The wind-ups before a reach: let go of E early and the hero hangs on where he was; cut short by
// an exit (a ragdoll), they leave no trace. Letting go pushes the hero down and stands him upright;
// the watchdog of a hero stuck jumping at a wall, and the unstuck reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClimbRig.h"

namespace kurokumo::test {
namespace {

using Texts = std::vector<std::string>;

class ClimbWindUpTest : public ClimbRig {};

struct EarlyRelease {
    float gap;  // m between the sweep's start and the edge above
    const char* windUp;
    double backAfter;  // s until the hero is back to hanging where he was
};

class ClimbEarlyReleaseTest : public ClimbWindUpTest, public ::testing::WithParamInterface<EarlyRelease> {};

TEST_P(ClimbEarlyReleaseTest, ReleasedEarlyTheHeroHangsOnWhereHeWas) {
    const EarlyRelease release = GetParam();
    engine::GameObject& held = Edge("climbObject", {0, 3, 1});
    HangFrom(held);
    Edge("climbObject", {0, 3 + 0.45f + release.gap + 0.05f, 1});
    const engine::Vec3 hanging = Position();
    HoldE();
    Run(1);
    ReleaseE();
    ASSERT_EQ(texts, Texts{release.windUp});
    const int back = RunUntilClimb(HeroClimbState::Climb, 100);
    EXPECT_NEAR(back, release.backAfter / kFrame, 1);
    EXPECT_EQ(texts, Texts{release.windUp}) << "the fall-back announces nothing";
    EXPECT_EQ(climb->held(), &held.transform());
    Run(30);
    EXPECT_EQ(texts, (Texts{release.windUp, "Edge"}));
    EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
    EXPECT_NEAR(glm::distance(Position(), hanging), 0.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(WindUps, ClimbEarlyReleaseTest,
                         ::testing::Values(EarlyRelease{1.5f, "Prepare", 0.9 + 0.2},
                                           EarlyRelease{0.8f, "PreShort", 0.75 + 0.3}));

TEST_F(ClimbWindUpTest, APullUpReleasedEarlyHangsOn) {
    Block("Top", {-3, 0, 1}, {3, 3, 4});
    HangFrom(Edge("climbObjectTop", {0, 3, 1}));
    const engine::Vec3 hanging = Position();
    HoldE();
    Run(1);
    ReleaseE();
    Run(60);
    EXPECT_EQ(texts, (Texts{"Prepare", "Edge"}));
    EXPECT_NEAR(glm::distance(Position(), hanging), 0.0f, 0.02f);
    // Still a top edge: held on, E pulls up.
    HoldE();
    EXPECT_GT(RunUntilText("Top", 60), 0);
}

struct CutShort {
    float gap;  // m between the sweep's start and the edge above
    const char* name;
};

class ClimbCutShortTest : public ClimbWindUpTest, public ::testing::WithParamInterface<CutShort> {};

TEST_P(ClimbCutShortTest, AWindUpCutShortByAnExitLeavesNoTrace) {
    const CutShort cut = GetParam();
    HangFrom(Edge("climbObject", {0, 3, 1}));
    Edge("climbObject", {0, 3 + 0.45f + cut.gap + 0.05f, 1});
    HoldE();
    Run(1);
    ReleaseE();
    Run(5);
    climb->ExitClimb();  // as a ragdoll starts
    Run(100);
    EXPECT_EQ(climb->climbState, HeroClimbState::None);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(motor->canMove);
    EXPECT_TRUE(motor->grounded);
    // Climbing works again.
    texts.clear();
    HoldE();
    EXPECT_GT(RunUntilText("WallJump", 3), 0);
}

INSTANTIATE_TEST_SUITE_P(WindUps, ClimbCutShortTest,
                         ::testing::Values(CutShort{1.5f, "Prepare"}, CutShort{0.8f, "PreShort"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbWindUpTest, LettingGoPushesDownAndStandsTheHeroUpright) {
    // A tilted edge tilts the hanging hero with it.
    Edge("climbObject", {0, 3.5f, 1}).transform().SetRotation(engine::EulerToQuat({10, 30, 0}));
    HoldE();
    ASSERT_GT(RunUntilClimb(HeroClimbState::Edge), 0);
    ReleaseE();
    Run(20);
    texts.clear();
    const float before = Position().y;
    climb->ExitClimb();
    EXPECT_EQ(texts, Texts{"None"});
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_EQ(climb->held(), nullptr);
    const engine::Vec3 euler = hero->transform().eulerAngles();
    EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 30.0f, 1e-3f);
    Run(2);
    // Pushed by 2 m/s on top of two steps of gravity.
    EXPECT_NEAR(body->velocity().y, -2.0f - 9.81f * 0.04f, 0.05f);
    EXPECT_LT(Position().y, before);
    Run(1);
    EXPECT_TRUE(texts == Texts{"None"}) << "exited twice";
}

TEST_F(ClimbWindUpTest, AHeldEdgeThatGoesAwayLetsGo) {
    engine::GameObject& edge = Edge("climbObject", {0, 3.5f, 1});
    HangFrom(edge);
    engine.scene().Destroy(edge);
    Run(3);
    EXPECT_EQ(texts, Texts{"None"});
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_FALSE(body->isKinematic);
    Run(100);
    EXPECT_TRUE(motor->grounded);
}

TEST_F(ClimbWindUpTest, AHeroStuckJumpingAtAWallGetsTheUnstuckButtonOnce) {
    climb->canClimb = false;  // nothing moves him on
    climb->climbState = HeroClimbState::WallJump;
    Run(HeroClimb::unstuckFrames);
    EXPECT_EQ(unstuck->texts, Texts{});
    Run(1);
    EXPECT_EQ(unstuck->texts, Texts{"second123123"});
    Run(100);
    EXPECT_EQ(unstuck->texts.size(), 1u);
    // One frame out of the phase starts the count again.
    climb->climbState = HeroClimbState::Edge;
    Run(1);
    climb->climbState = HeroClimbState::WallJump;
    Run(HeroClimb::unstuckFrames);
    EXPECT_EQ(unstuck->texts.size(), 1u);
    Run(1);
    EXPECT_EQ(unstuck->texts.size(), 2u);
}

}  // namespace
}  // namespace kurokumo::test
