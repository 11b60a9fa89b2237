// The unstuck button: a hero hanging in a wall jump for too long calls for it once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroAnimRig.h"

namespace kurokumo::test {
namespace {

// Drives the climbing side of the animation by raising the climb component's text event by hand,
// with no wall in the scene. The event's effect on the climb and main states is read at once,
// while the watchdog needs frames to pass: it counts those spent in the wall jump and sends its
// message to the tagged recorder, which keeps the frame number. The hero stands on the floor
// throughout, so a released climb can go straight back to walking.
class HeroAnimWatchdogTest : public HeroAnimRig {
protected:
    void SetUp() override {
        HeroAnimRig::SetUp();
        Settle();
    }
    long frame() const { return engine.time().frameCount; }
};

TEST_F(HeroAnimWatchdogTest, TheButtonIsCalledOnceOnTheFiftyFirstFrameInAWallJump) {
    climb->doClimbDel.Raise("WallJump");
    const long first = frame() + 1;
    Run(300);
    EXPECT_EQ(unstuck->texts, std::vector<std::string>{"first123123"});
    ASSERT_EQ(unstuck->frames.size(), 1u);
    // Counts inclusively: with a first frame of 101, a message in frame 151 gives 151 - 101 + 1 =
    // 51.
    EXPECT_EQ(unstuck->frames[0] - first + 1, 51);
    EXPECT_EQ(anim->mainState, MainState::Climbing);
}

TEST_F(HeroAnimWatchdogTest, OneFrameOutOfTheWallJumpStartsTheCountAgain) {
    climb->doClimbDel.Raise("WallJump");
    // 40 frames stay below the limit. If the one frame on the edge did not clear them, the button
    // would come about 11 frames into the second wall jump, well inside the 50 silent ones.
    Run(40);
    climb->doClimbDel.Raise("Edge");
    Run(1);
    climb->doClimbDel.Raise("WallJump");
    const long first = frame() + 1;
    Run(50);
    EXPECT_TRUE(unstuck->texts.empty());
    Run(1);
    ASSERT_EQ(unstuck->frames.size(), 1u);
    EXPECT_EQ(unstuck->frames[0] - first + 1, 51);
}

TEST_F(HeroAnimWatchdogTest, TheUnstuckResetHangsTheHeroOnTheEdge) {
    climb->doClimbDel.Raise("WallJump");
    // 60 frames take the hero past the 51st, so the reset is called after the button has appeared.
    Run(60);
    anim->CallByName("ResetNinja");
    EXPECT_EQ(anim->climbState, HeroAnim::ClimbState::Edge);
}

struct ClimbTextCase {
    const char* text;
    HeroAnim::ClimbState climbState;
    MainState mainState;
};

class ClimbTextTest : public HeroAnimWatchdogTest, public ::testing::WithParamInterface<ClimbTextCase> {};

TEST_P(ClimbTextTest, EachPhaseTextSetsItsClimbState) {
    climb->doClimbDel.Raise("Corner");
    // Cleared by hand because "Corner" has already set Climbing; otherwise the check below could
    // not tell whether the tested text sets the main state itself. The corner remains as the climb
    // state that an unknown text must leave alone.
    anim->mainState = MainState::Normal;
    climb->doClimbDel.Raise(GetParam().text);
    EXPECT_EQ(anim->climbState, GetParam().climbState);
    EXPECT_EQ(anim->mainState, GetParam().mainState);
}

using CS = HeroAnim::ClimbState;
INSTANTIATE_TEST_SUITE_P(Texts, ClimbTextTest,
                         ::testing::Values(ClimbTextCase{"WallJump", CS::WallJump, MainState::Climbing},
                                           ClimbTextCase{"PreOh", CS::PreOh, MainState::Climbing},
                                           ClimbTextCase{"Short", CS::Short, MainState::Climbing},
                                           ClimbTextCase{"HangR", CS::HangR, MainState::Climbing},
                                           ClimbTextCase{"Top", CS::Top, MainState::Climbing},
                                           // Letting go leaves the main state to the physics step.
                                           ClimbTextCase{"None", CS::None, MainState::Normal},
                                           // A phase the animation does not know keeps the last one.
                                           ClimbTextCase{"Swing", CS::Corner, MainState::Climbing},
                                           ClimbTextCase{"edge", CS::Corner, MainState::Climbing}),
                         [](const auto& info) { return std::string(info.param.text); });

TEST_F(HeroAnimWatchdogTest, AfterLettingGoTheGroundedHeroIsBackOnFoot) {
    climb->doClimbDel.Raise("Edge");
    Run(5);
    EXPECT_EQ(anim->mainState, MainState::Climbing);
    // The event only ends the climb phase; the main state follows in the next frame, when the
    // physics step finds the hero grounded.
    climb->doClimbDel.Raise("None");
    Run(1);
    EXPECT_EQ(anim->mainState, MainState::Normal);
}

}  // namespace
}  // namespace kurokumo::test
