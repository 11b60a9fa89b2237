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
    bool jumped;  // the motor jumped in this step
};

class HeroAnimLandingTest : public HeroAnimRig {
protected:
    // One record per physics step (one per frame here) for `frames` frames.
    std::vector<StepRecord> Record(int frames) {
        bool jumped = false;
        motor->doJumpDel += [&jumped] { jumped = true; };
        std::vector<StepRecord> steps;
        for (int i = 0; i < frames; ++i) {
            jumped = false;
            Run(1);
            steps.push_back({motor->grounded, anim->mainState, clips->IsPlaying("fall"), jumped});
        }
        motor->doJumpDel = {};
        return steps;
    }

    // "Jump" held from frame 2 for `frames` frames: the motor jumps in every one of those steps
    // that still finds the ground.
    void HoldJump(int frames) {
        Play(R"({ "steps": [ { "frame": 2, "buttons": { "Jump": "down" } },
                             { "frame": )" + std::to_string(2 + frames) + R"(, "buttons": { "Jump": "up" } } ] })");
    }
};

std::vector<MainState> DistinctStates(const std::vector<StepRecord>& steps) {
    std::vector<MainState> states;
    for (const StepRecord& step : steps) {
        if (states.empty() || states.back() != step.state) states.push_back(step.state);
    }
    return states;
}

std::size_t FirstWhere(const std::vector<StepRecord>& steps, std::size_t from, bool (*test)(const StepRecord&)) {
    while (from < steps.size() && !test(steps[from])) ++from;
    return from;
}

TEST_F(HeroAnimLandingTest, TheHeroStartsFallingAndHisFirstGroundedStepLandsHim) {
    EXPECT_EQ(anim->mainState, MainState::Falling);
    Run(1);
    EXPECT_EQ(anim->mainState, MainState::Landing);
    Settle();
}

TEST_F(HeroAnimLandingTest, AJumpStaysJumpingInTheAirAndLandsOnTheFirstGroundedStepAfterIt) {
    Settle();
    // Jumps of 0.5 m/s in every step until the ray loses the floor: down again before "jump" ends.
    motor->jumpPower = 0.5f;
    HoldJump(20);
    const std::vector<StepRecord> steps = Record(100);

    EXPECT_EQ(DistinctStates(steps),
              (std::vector<MainState>{MainState::Normal, MainState::Jumping, MainState::Landing, MainState::Normal}));
    const std::size_t airborne = FirstWhere(steps, 0, [](const StepRecord& s) { return !s.grounded; });
    const std::size_t touchdown = FirstWhere(steps, airborne, [](const StepRecord& s) { return s.grounded; });
    ASSERT_LT(touchdown, steps.size()) << "the hero never came down";
    for (std::size_t i = 1; i < touchdown; ++i) EXPECT_EQ(steps[i].state, MainState::Jumping) << i;
    EXPECT_EQ(steps[touchdown].state, MainState::Landing);

    // The landing ends 0.3 s before "land" ends: 0.5 s of its 0.8 s.
    const std::size_t landed = FirstWhere(steps, touchdown, [](const StepRecord& s) { return s.state != MainState::Landing; });
    const double landing = static_cast<double>(landed - touchdown) * kFrame;
    EXPECT_NEAR(landing, Clip("land").length() - 0.3, kFrame + 1e-6);
}

TEST_F(HeroAnimLandingTest, TheScheduledFallEndsAJumpStillInTheAirAfterTheJumpClip) {
    Settle();
    HoldJump(20);  // jumps until the ray loses the floor: up about 2 m
    const std::vector<StepRecord> steps = Record(150);

    std::size_t lastJump = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].jumped) lastJump = i;
    }
    const std::size_t falling = FirstWhere(steps, 0, [](const StepRecord& s) { return s.state == MainState::Falling; });
    ASSERT_LT(falling, steps.size()) << "never fell";
    // Each jump times its own fall: the last one's comes the length of "jump" after it.
    EXPECT_NEAR(static_cast<double>(falling - lastJump) * kFrame, Clip("jump").length(), kFrame + 1e-6);
    EXPECT_FALSE(steps[falling].grounded);
    // The scheduled call runs after the frame step, so the fall clip starts in the next frame.
    EXPECT_FALSE(steps[falling].fallClipPlaying);
    EXPECT_TRUE(steps[falling + 1].fallClipPlaying);
    EXPECT_EQ(DistinctStates(steps),
              (std::vector<MainState>{MainState::Normal, MainState::Jumping, MainState::Falling, MainState::Landing,
                                      MainState::Normal}));
}

TEST_F(HeroAnimLandingTest, AHopThatNeverLeavesTheGroundLandsOnItsSecondGroundedStep) {
    Settle();
    HoldJump(1);  // one jump of 1 m/s: the ground ray never loses the floor
    const std::vector<StepRecord> steps = Record(100);

    for (const StepRecord& step : steps) ASSERT_TRUE(step.grounded);
    ASSERT_TRUE(steps[1].jumped);
    // Its first grounded step only arms the landing; the second lands.
    EXPECT_EQ(steps[1].state, MainState::Jumping);
    EXPECT_EQ(steps[2].state, MainState::Landing);
    EXPECT_EQ(steps.back().state, MainState::Normal);
}

TEST_F(HeroAnimLandingTest, AHopThenARollLandsOnceTheRollIsOver) {
    Settle();
    // The roll starts in the frame of the hop, so it returns to Jumping, on the ground.
    Play(R"({ "steps": [ { "frame": 2, "keys": { "D": "tap" } },
                         { "frame": 5, "buttons": { "Jump": "down" }, "keys": { "D": "tap" }, "axes": { "Horizontal": 1 } },
                         { "frame": 6, "buttons": { "Jump": "up" }, "axes": { "Horizontal": 0 } } ] })");
    const std::vector<StepRecord> steps = Record(150);
    ASSERT_TRUE(steps[4].jumped);
    ASSERT_EQ(steps[4].state, MainState::Evade);

    const std::size_t rolled = FirstWhere(steps, 4, [](const StepRecord& s) { return s.state != MainState::Evade; });
    ASSERT_LT(rolled, steps.size()) << "the roll never ended";
    EXPECT_EQ(steps[rolled].state, MainState::Jumping);
    const std::vector<MainState> afterTheRoll =
        DistinctStates(std::vector<StepRecord>(steps.begin() + static_cast<std::ptrdiff_t>(rolled), steps.end()));
    EXPECT_EQ(afterTheRoll, (std::vector<MainState>{MainState::Jumping, MainState::Landing, MainState::Normal}));
    const std::size_t landing = FirstWhere(steps, rolled, [](const StepRecord& s) { return s.state == MainState::Landing; });
    EXPECT_LE(landing - rolled, 2u);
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
