// Jumping, falling and landing, driven through the motor on the physics fixture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroAnimRig.h"

namespace kurokumo::test {
namespace {

struct StepRecord {
    bool grounded;
    MainState state;
    bool fallClipPlaying;
};

class HeroAnimLandingTest : public HeroAnimRig {
protected:
    // One record per physics step (one per frame here) for `frames` frames.
    std::vector<StepRecord> Record(int frames) {
        std::vector<StepRecord> steps;
        for (int i = 0; i < frames; ++i) {
            Run(1);
            steps.push_back({motor->grounded, anim->mainState, clips->IsPlaying("fall")});
        }
        return steps;
    }

    void JumpOnFrame2() {
        Play(R"({ "steps": [ { "frame": 2, "buttons": { "Jump": "down" } },
                             { "frame": 3, "buttons": { "Jump": "up" } } ] })");
    }
};

std::vector<MainState> DistinctStates(const std::vector<StepRecord>& steps) {
    std::vector<MainState> states;
    for (const StepRecord& step : steps) {
        if (states.empty() || states.back() != step.state) states.push_back(step.state);
    }
    return states;
}

TEST_F(HeroAnimLandingTest, TheHeroStartsFallingAndHisFirstGroundedStepLandsHim) {
    EXPECT_EQ(anim->mainState, MainState::Falling);
    Run(1);
    EXPECT_EQ(anim->mainState, MainState::Landing);
    Settle();
}

TEST_F(HeroAnimLandingTest, AJumpLandsOnTheFirstGroundedStepAfterTheAirAndEndsBeforeTheLandClip) {
    Settle();
    motor->jumpPower = 6.0f;  // m/s: back on the ground before the jump clip has played once
    JumpOnFrame2();
    const std::vector<StepRecord> steps = Record(100);

    EXPECT_EQ(DistinctStates(steps),
              (std::vector<MainState>{MainState::Normal, MainState::Jumping, MainState::Landing, MainState::Normal}));
    std::size_t firstAirborne = 0;
    while (firstAirborne < steps.size() && steps[firstAirborne].grounded) ++firstAirborne;
    std::size_t touchdown = firstAirborne;
    while (touchdown < steps.size() && !steps[touchdown].grounded) ++touchdown;
    ASSERT_LT(touchdown, steps.size()) << "the hero never came down";
    for (std::size_t i = firstAirborne; i < touchdown; ++i) EXPECT_EQ(steps[i].state, MainState::Jumping) << i;
    EXPECT_EQ(steps[touchdown].state, MainState::Landing);

    // The landing ends 0.3 s before "land" ends: 0.5 s of its 0.8 s.
    std::size_t landed = touchdown;
    while (landed < steps.size() && steps[landed].state == MainState::Landing) ++landed;
    const double landing = static_cast<double>(landed - touchdown) * kFrame;
    EXPECT_NEAR(landing, Clip("land").length() - 0.3, kFrame + 1e-6);
}

TEST_F(HeroAnimLandingTest, TheScheduledFallEndsAJumpStillInTheAirAfterTheJumpClip) {
    Settle();
    motor->jumpPower = 8.0f;  // m/s: still airborne when "jump" has played once
    JumpOnFrame2();
    const std::vector<StepRecord> steps = Record(150);

    std::size_t falling = 0;
    while (falling < steps.size() && steps[falling].state != MainState::Falling) ++falling;
    ASSERT_LT(falling, steps.size()) << "never fell";
    // The jump went off in frame 2 (index 1); the fall comes the length of "jump" later.
    EXPECT_NEAR(static_cast<double>(falling - 1) * kFrame, Clip("jump").length(), kFrame + 1e-6);
    EXPECT_FALSE(steps[falling].grounded);
    // The scheduled call runs after the frame step, so the fall clip starts in the next frame.
    EXPECT_FALSE(steps[falling].fallClipPlaying);
    EXPECT_TRUE(steps[falling + 1].fallClipPlaying);
    EXPECT_EQ(DistinctStates(steps),
              (std::vector<MainState>{MainState::Normal, MainState::Jumping, MainState::Falling, MainState::Landing,
                                      MainState::Normal}));
}

TEST_F(HeroAnimLandingTest, AHopThatNeverLeavesTheGroundLandsWhenTheJumpClipHasPlayed) {
    Settle();
    motor->jumpPower = 1.0f;  // m/s: the ground ray never loses the floor
    JumpOnFrame2();
    const std::vector<StepRecord> steps = Record(100);

    std::size_t landing = 0;
    while (landing < steps.size() && steps[landing].state != MainState::Landing) ++landing;
    ASSERT_LT(landing, steps.size()) << "stuck in the jump";
    for (std::size_t i = 1; i < landing; ++i) ASSERT_TRUE(steps[i].grounded) << i;
    EXPECT_NEAR(static_cast<double>(landing - 1) * kFrame, Clip("jump").length(), kFrame + 1e-6);
    EXPECT_EQ(steps.back().state, MainState::Normal);
}

struct LandingSpeedCase {
    const char* name;
    float speed;         // m/s along x when touching down
    bool leavesAtOnce;   // the landing ends in the grounded step after touchdown
};

class LandingSpeedTest : public HeroAnimLandingTest, public ::testing::WithParamInterface<LandingSpeedCase> {};

TEST_P(LandingSpeedTest, OnlyALandingFasterThanTenWalkSpeedsEndsAtOnce) {
    Settle();
    // Out of the motor's hands, so the touchdown speed is the one given.
    motor->canMove = false;
    body->transform().SetPosition({0, 1.0f, 0});
    body->SetVelocity({GetParam().speed, 0, 0});
    ASSERT_GT(RunUntil(MainState::Falling), 0);
    ASSERT_GT(RunUntil(MainState::Landing), 0);
    Run(1);
    EXPECT_EQ(anim->mainState == MainState::Normal, GetParam().leavesAtOnce);
}

INSTANTIATE_TEST_SUITE_P(Speeds, LandingSpeedTest,
                         ::testing::Values(LandingSpeedCase{"Sprinting", 8.0f, true},
                                           LandingSpeedCase{"JustAboveTheLimit", 5.3f, true},
                                           LandingSpeedCase{"Running", 4.0f, false},
                                           LandingSpeedCase{"Standing", 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroAnimLandingTest, ALandingSoonAfterTheLastOnePlaysTheLandClipFromItsStart) {
    Settle();
    motor->canMove = false;
    const auto dropAndTime = [&] {
        body->transform().SetPosition({0, 0.6f, 0});
        body->SetVelocity({0, 0, 0});
        EXPECT_GT(RunUntil(MainState::Landing), 0);
        return RunUntil(MainState::Normal);
    };
    const int first = dropAndTime();
    // "land" is still fading out, held near its end, when the second landing begins.
    Run(3);
    ASSERT_TRUE(clips->IsPlaying("land"));
    const int second = dropAndTime();
    EXPECT_GT(first, 20);
    EXPECT_EQ(second, first);
}

TEST_F(HeroAnimLandingTest, WithMotionsOffNothingLandsButEventsStillChangeTheState) {
    anim->useMotions = false;
    Run(30);
    EXPECT_EQ(anim->mainState, MainState::Falling);
    EXPECT_FALSE(clips->isPlaying());
    motor->doBalanceDel.Raise(true);
    EXPECT_EQ(anim->mainState, MainState::Balance);
}

}  // namespace
}  // namespace kurokumo::test
