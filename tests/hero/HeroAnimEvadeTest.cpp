// Double-tap rolls, driven through the motor: which roll plays, when it ends, what follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroAnimRig.h"

namespace kurokumo::test {
namespace {

// Axes held from frame 1, and the key tapped on frames 2 and 5 (0.06 s apart).
std::string DoubleTap(const std::string& axes, const std::string& key, int first = 2) {
    // A tap entry for the given frame: for frame 2 and key W it reads { "frame": 2, "keys": { "W":
    // "tap" } }.
    const auto tap = [&](int frame) {
        return R"({ "frame": )" + std::to_string(frame) + R"(, "keys": { ")" + key + R"(": "tap" } })";
    };
    // Returns bare entries without an enclosing list, so that callers can join more of them with
    // commas before Timeline wraps the whole. With `first` = 5 the taps fall on frames 5 and 8.
    return R"({ "frame": 1, "axes": )" + axes + " }, " + tap(first) + ", " + tap(first + 3);
}

std::string Timeline(const std::string& steps) { return R"({ "steps": [ )" + steps + " ] }"; }

class HeroAnimEvadeTest : public HeroAnimRig {
protected:
    // Frames until the evade is over, and the roll clip's time as the frame step that ended it read it.
    struct Roll {
        // Stays -1 if the evade is still going on after the 200 frames (4 s) that RunRoll allows.
        int frames = -1;
        float clipTimeAtEnd = 0.0f;
    };
    Roll RunRoll(const std::string& clip) {
        const int started = RunUntil(MainState::Evade, 20);
        // EXPECT does not stop the helper: without an evade the loop below ends on its first frame
        // and gives `frames` = 1. The failure recorded here, not the count, then tells that no
        // roll began.
        EXPECT_GT(started, 0) << "no evade";
        Roll roll;
        float lastTime = 0.0f;
        for (int frame = 1; frame <= 200; ++frame) {
            // Read before the frame runs, because the clip may move on during the step and a later
            // reading would not be the one the decision was based on.
            lastTime = Clip(clip).time;
            Run(1);
            if (anim->mainState != MainState::Evade) {
                roll.frames = frame;
                roll.clipTimeAtEnd = lastTime;
                break;
            }
        }
        return roll;
    }
};

struct RollCase {
    const char* name;
    const char* axes;
    // The key tapped twice; its direction has to agree with `axes`.
    const char* key;
    const char* clip;
};

class RollTest : public HeroAnimEvadeTest, public ::testing::WithParamInterface<RollCase> {};

TEST_P(RollTest, TheRollOfTheDirectionEndsATenthBeforeItsClipAndHandsTheMotorBack) {
    Settle();
    Play(Timeline(DoubleTap(GetParam().axes, GetParam().key)));
    const Roll roll = RunRoll(GetParam().clip);

    ASSERT_GT(roll.frames, 0) << "the roll never ended";
    // The clip still plays once the state has gone back to Normal, as it fades out from there.
    EXPECT_TRUE(clips->IsPlaying(GetParam().clip));
    const float end = Clip(GetParam().clip).length() - 0.1f;
    // The roll has to end on the first frame that finds the clip at or past `end`. For a clip of 1
    // s that would be a time from 0.9 up to 0.92, one frame of 0.02 s later, plus a little for
    // rounding.
    EXPECT_GE(roll.clipTimeAtEnd, end);
    EXPECT_LT(roll.clipTimeAtEnd, end + static_cast<float>(kFrame) + 1e-4f);
    EXPECT_EQ(anim->mainState, MainState::Normal);
    EXPECT_EQ(anim->evadeState, EvadeState::None);
    // Exactly one entry: a roll that hands the motor back twice fails here just like one that does
    // not do it at all.
    EXPECT_EQ(switches, std::vector<bool>{false});

    // The motor keeps its evade mode for its 0.2 s cool-down, then is back to normal.
    Run(9);
    // Brackets the cool-down: 9 frames are 0.18 s, still inside it, and the 2 after them make 0.22
    // s, just past it.
    EXPECT_EQ(motor->moveState, MoveState::Evade);
    Run(2);
    EXPECT_EQ(motor->moveState, MoveState::Normal);
    EXPECT_TRUE(motor->isAfterTap);
}

INSTANTIATE_TEST_SUITE_P(Directions, RollTest,
                         ::testing::Values(RollCase{"Forward", R"({ "Vertical": 1 })", "W", "roll"},
                                           RollCase{"Backward", R"({ "Vertical": -1 })", "S", "roll_back"},
                                           RollCase{"Left", R"({ "Horizontal": -1 })", "A", "roll_side_L"},
                                           RollCase{"Right", R"({ "Horizontal": 1 })", "D", "roll_side_R"}),
                         [](const auto& info) { return std::string(info.param.name); });

class HeroControlTest : public HeroAnimEvadeTest {
protected:
    // After the motor's cool-down, the stick steers the hero again: sideways at the side speed.
    void ExpectControlBack() {
        // 0.3 s, well past the cool-down of 0.2 s.
        Run(15);
        EXPECT_EQ(anim->evadeState, EvadeState::None);
        EXPECT_EQ(motor->moveState, MoveState::Normal);
        // Looked at again after the extra frames, so a late second hand-back is caught as well.
        EXPECT_EQ(switches, std::vector<bool>{false});
        // Sideways input with no forward part: any z velocity left over from the roll or its axes
        // shows up below.
        Play(Timeline(R"({ "frame": 1, "axes": { "Horizontal": 1 } })"));
        Run(40);
        const engine::Vec3 v = body->velocity();
        // With frames of 0.02 s the divisor is 0.13. The 40 frames before give him 0.8 s to come
        // up to this speed.
        EXPECT_NEAR(v.x, motor->sideSpeed / (6.5f * static_cast<float>(kFrame)), 0.05f);
        EXPECT_NEAR(v.z, 0.0f, 0.05f);
    }
};

struct SameFrameCase {
    const char* name;
    // Pasted as it is into the braces of the frame 5 entry, so it must be valid there, without a
    // trailing comma.
    const char* alsoInTheSecondTap;  // timeline entry fields
};

class SameFrameTest : public HeroControlTest, public ::testing::WithParamInterface<SameFrameCase> {};

TEST_P(SameFrameTest, ADoubleTapWithAModeKeyInTheSameFrameStillRollsToItsEnd) {
    Settle();
    // The forward axis goes back to 0 on frame 6, right after the second tap; held on, it would
    // still drive the hero forward when ExpectControlBack wants no z velocity.
    Play(Timeline(R"({ "frame": 1, "axes": { "Vertical": 1 } }, { "frame": 2, "keys": { "W": "tap" } },
                    { "frame": 5, "keys": { "W": "tap" }, )" +
                  std::string(GetParam().alsoInTheSecondTap) + R"( }, { "frame": 6, "axes": { "Vertical": 0 } })"));
    const Roll roll = RunRoll("roll");
    ASSERT_GT(roll.frames, 0) << "the roll never ended";
    EXPECT_EQ(anim->mainState, MainState::Normal);
    ExpectControlBack();
}

// The Combat fragment brings a second "keys" object into the entry, so it names W again next to C;
// the double tap is there whichever of the two counts.
INSTANTIATE_TEST_SUITE_P(Keys, SameFrameTest,
                         ::testing::Values(SameFrameCase{"Sneak", R"("buttons": { "V": "tap" })"},
                                           SameFrameCase{"Combat", R"("keys": { "W": "tap", "C": "tap" })"},
                                           SameFrameCase{"Walk", R"("buttons": { "X": "tap" })"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TakeoverCase {
    const char* name;
    // Raises the event straight on its delegate. The lambdas in the table capture nothing, which
    // is what lets them convert to this plain function pointer.
    void (*raise)(HeroMotor&, HeroClimb&);
    // The main state the animation must be in one frame after the event.
    MainState taken;
};

class RollTakeoverTest : public HeroControlTest, public ::testing::WithParamInterface<TakeoverCase> {};

TEST_P(RollTakeoverTest, AnEventThatTakesTheStateFromARollEndsItAndHandsTheMotorBack) {
    Settle();
    Play(Timeline(DoubleTap(R"({ "Vertical": 1 })", "W") + R"(, { "frame": 6, "axes": { "Vertical": 0 } })"));
    ASSERT_GT(RunUntil(MainState::Evade, 20), 0);
    // Puts the event in the middle of the roll, after its start and well before its clip runs out.
    Run(5);
    GetParam().raise(*motor, *climb);
    Run(1);
    // The roll gives way to the new state; it must not put back the one it had stored at its
    // start.
    EXPECT_EQ(anim->mainState, GetParam().taken);
    EXPECT_EQ(anim->evadeState, EvadeState::None);
    EXPECT_EQ(switches, std::vector<bool>{false});
    climb->doClimbDel.Raise("None");  // lets a climb go again; ignored otherwise
    ExpectControlBack();
}

INSTANTIATE_TEST_SUITE_P(
    Events, RollTakeoverTest,
    ::testing::Values(
        TakeoverCase{"Sneak", [](HeroMotor& m, HeroClimb&) { m.doSneakDel.Raise(true); }, MainState::Sneak},
        TakeoverCase{"Combat", [](HeroMotor& m, HeroClimb&) { m.doCombatDel.Raise(); }, MainState::Combat},
        TakeoverCase{"Climb", [](HeroMotor&, HeroClimb& c) { c.doClimbDel.Raise("Catch"); }, MainState::Climbing},
        TakeoverCase{"Balance", [](HeroMotor& m, HeroClimb&) { m.doBalanceDel.Raise(true); }, MainState::Balance}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroAnimEvadeTest, ASecondSideRollRightAfterTheFirstPlaysItsClipFromTheStart) {
    Settle();
    // "roll_side_R" holds its last frame while it fades out; the second roll begins in that fade.
    const std::string axes = R"({ "Horizontal": 1 })";
    Play(Timeline(DoubleTap(axes, "D")));
    const Roll first = RunRoll("roll_side_R");
    ASSERT_GT(first.frames, 0);
    // Played without a frame in between, so the second roll comes while the clip of the first is
    // still fading out.
    Play(Timeline(DoubleTap(axes, "D")));
    const Roll second = RunRoll("roll_side_R");
    // A clip that was not rewound would start near its end and finish the second roll after fewer
    // frames.
    EXPECT_EQ(second.frames, first.frames);
}

TEST_F(HeroAnimEvadeTest, SneakThenRollThenLeaveTheSneakEndsInNormal) {
    Settle();
    // Both events come before any frame runs, so the roll has to take the sneak just entered as
    // the state to return to.
    motor->doSneakDel.Raise(true);
    motor->doEvadeDel.Raise("S");
    ASSERT_GT(RunUntil(MainState::Sneak, 100), 0) << "the roll returns to the sneak";
    motor->doSneakDel.Raise(false);
    // Checked without running a frame: the state changes inside Raise itself.
    EXPECT_EQ(anim->mainState, MainState::Normal);
}

TEST_F(HeroAnimEvadeTest, AfterARollOutOfTheSneakTwoPressesOfVEndInNormal) {
    Settle();
    // The motor's cool-down after the roll drops its sneak mode, so the next V sneaks again and
    // the one after it leaves the sneak.
    Play(Timeline(R"({ "frame": 2, "buttons": { "V": "tap" } }, )" + DoubleTap(R"({ "Vertical": 1 })", "W", 5) +
                  R"(, { "frame": 80, "buttons": { "V": "tap" } }, { "frame": 83, "buttons": { "V": "tap" } })"));
    // The first V is tapped on frame 2 and the double tap starts on frame 5, so the hero sneaks
    // before he rolls.
    ASSERT_GT(RunUntil(MainState::Sneak, 5), 0);
    ASSERT_GT(RunRoll("roll").frames, 0);
    EXPECT_EQ(anim->mainState, MainState::Sneak);
    // The roll cannot start before its second tap on frame 8, so 80 more frames carry play past
    // the last V on frame 83. The roll and its cool-down have to be over by frame 80 for the two
    // presses to mean sneak and leave.
    Run(80);
    EXPECT_EQ(motor->moveState, MoveState::Normal);
    EXPECT_EQ(anim->mainState, MainState::Normal);
}

TEST_F(HeroAnimEvadeTest, AnEvadeEventDuringARollStillReturnsToTheStateBeforeIt) {
    Settle();
    motor->doEvadeDel.Raise("W");
    Run(3);
    // The second event arrives while the main state is Evade. Storing that as the state to return
    // to would keep the hero in the evade for good.
    motor->doEvadeDel.Raise("A");
    EXPECT_GT(RunUntil(MainState::Normal), 0) << "the roll returned to itself";
}

TEST_F(HeroAnimEvadeTest, AnEvadeTextWithoutADirectionChangesNothing) {
    Settle();
    // The text matches none of the four direction keys, and the state is compared at once, before
    // a frame could hide a short change.
    motor->doEvadeDel.Raise("Q");
    EXPECT_EQ(anim->mainState, MainState::Normal);
    EXPECT_EQ(anim->evadeState, EvadeState::None);
}

TEST_F(HeroAnimEvadeTest, ReachingTheWaterEndsARollThatWasUnderWay) {
    Settle();
    motor->doEvadeDel.Raise("D");
    Run(2);
    // Takes movement from the motor, then lifts the hero 3 m off the floor at rest, so that he is
    // in the air when the swim begins.
    motor->canMove = false;
    body->transform().SetPosition({0, 3, 0});
    body->SetVelocity({0, 0, 0});
    Run(1);
    // The flag is set before the event, so whoever handles the event already finds him swimming.
    swim->isSwimming = true;
    swim->doSwimDel.Raise();
    Run(1);
    EXPECT_EQ(anim->evadeState, EvadeState::None);
    EXPECT_EQ(switches, std::vector<bool>{false});
    EXPECT_TRUE(clips->IsPlaying("swim"));
}

TEST_F(HeroAnimEvadeTest, ARagdollEndsTheRollAndTheHeroStandsUpOnTheSideHeLiesOn) {
    Settle();
    motor->doEvadeDel.Raise("W");
    Run(3);
    physic->doPhysDel.Raise("Start");
    // No frame has run since the event: the ragdoll takes the state, ends the roll and hands the
    // motor back within the call.
    EXPECT_EQ(anim->mainState, MainState::Physic);
    EXPECT_EQ(anim->evadeState, EvadeState::None);
    EXPECT_EQ(switches, std::vector<bool>{false});
    // Names the side he lies on, which picks the stand-up clip; "End" then gives the state back to
    // Normal.
    physic->doPhysDel.Raise("Back");
    Run(1);
    EXPECT_TRUE(clips->IsPlaying("stand_up_back"));
    physic->doPhysDel.Raise("End");
    EXPECT_EQ(anim->mainState, MainState::Normal);
}

}  // namespace
}  // namespace kurokumo::test
