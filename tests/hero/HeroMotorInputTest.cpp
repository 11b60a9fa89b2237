/*
 * Checks how the hero's motor turns key, button and axis input into evades, turning and changes of
 * move state. Each test writes its input as a JSON timeline, hands it to Play() and then calls
 * Run() for enough 0.02 s frames to reach the result, so the timeline has to be in place before
 * the frames run. The outcome is read from the fixture's recorded events, the motor's move state
 * and the hero's speed, travel or facing. Event lists are compared whole, so a missing, extra or
 * misplaced event fails the test.
 */
#include <string>
#include <vector>

#include "HeroScript.h"
#include "HeroWorld.h"
#include "engine/core/Log.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;
using MoveState = HeroMotor::MoveState;

// ---- Double tap ----

struct TapCase {
    const char* name;
    // The two taps need not be of the same key, and the evade follows the axes: two taps of W with
    // Vertical at -1 evade "S".
    const char* firstKey;
    int firstFrame;  // 0: no first tap
    const char* secondKey;
    // 14 frames after the first tap (0.28 s) still make a double tap; 15 frames (0.3 s) do not.
    int secondFrame;
    float vertical;  // axes from the second tap on
    float horizontal;
    const char* evade;  // the key text raised, or "" for no evade
    Vec3 direction;     // of the hero's travel afterwards
};

class DoubleTapTest : public HeroWorld, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DoubleTapTest, EvadesTheWayTheAxesPoint) {
    const TapCase c = GetParam();
    // The second tap is written first and the first one appended only if the case has one, so the
    // entries can stand out of frame order; their frame numbers say when each happens.
    std::string steps = R"({ "frame": )" + std::to_string(c.secondFrame) + R"(, "keys": { ")" + c.secondKey +
                        R"(": "tap" }, "axes": { "Vertical": )" + std::to_string(c.vertical) +
                        R"(, "Horizontal": )" + std::to_string(c.horizontal) + " } }";
    if (c.firstFrame > 0) {
        steps += R"(, { "frame": )" + std::to_string(c.firstFrame) + R"(, "keys": { ")" + c.firstKey +
                 R"(": "tap" } })";
    }
    Play(Timeline(steps));
    // 80 frames (1.6 s) after the second tap give the speed time to settle before it is compared
    // with the steady one.
    Run(c.secondFrame + 80);
    if (*c.evade == '\0') {
        EXPECT_EQ(events, std::vector<std::string>{});
        EXPECT_NE(motor->moveState, MoveState::Evade);
    } else {
        EXPECT_EQ(events, std::vector<std::string>{std::string("evade ") + c.evade});
        EXPECT_EQ(motor->moveState, MoveState::Evade);
        EXPECT_FALSE(motor->isAfterTap);
        // While evading the hero is pushed by 0.7 per step along the evade, whatever the input.
        EXPECT_NEAR(HorizontalSpeed(), SteadySpeed(HeroMotor::evadePush), 0.05f);
    }
    // NoDirection expects a zero vector, so a hero at rest has to give zeros here and not a unit
    // direction.
    const Vec3 travel = HorizontalDirection();
    EXPECT_NEAR(travel.x, c.direction.x, 1e-3f);
    EXPECT_NEAR(travel.z, c.direction.z, 1e-3f);
}

// VerticalBeforeHorizontal sets 0.5 against -1 and still evades forward: the vertical axis is
// preferred even when it is the smaller. SingleTapEarlyInTheGame taps 0.1 s after the start, when
// a last-tap time that began at 0 would pass for a first tap.
INSTANTIATE_TEST_SUITE_P(
    Taps, DoubleTapTest,
    ::testing::Values(TapCase{"ForwardW", "W", 10, "W", 24, 1, 0, "W", {0, 0, 1}},
                      TapCase{"WWhilePullingBack", "W", 10, "W", 24, -1, 0, "S", {0, 0, -1}},
                      TapCase{"VerticalBeforeHorizontal", "S", 10, "D", 24, 0.5f, -1, "W", {0, 0, 1}},
                      TapCase{"LeftByTheStick", "D", 10, "A", 12, 0, -1, "A", {-1, 0, 0}},
                      TapCase{"RightByTheStick", "A", 10, "S", 12, 0, 1, "D", {1, 0, 0}},
                      TapCase{"TapsFifteenFramesApart", "W", 10, "W", 25, 1, 0, "", {0, 0, 1}},
                      TapCase{"NoDirection", "W", 10, "W", 12, 0, 0, "", {0, 0, 0}},
                      TapCase{"SingleTapEarlyInTheGame", "W", 0, "W", 5, 1, 0, "", {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoubleTapTest, AThirdQuickTapIsMeasuredFromTheSecond) {
    // The second tap comes with no direction, so it starts no evade but still counts as a tap.
    Play(Timeline(R"({ "frame": 10, "keys": { "W": "tap" } }, { "frame": 24, "keys": { "W": "tap" } },
                    { "frame": 38, "keys": { "W": "tap" }, "axes": { "Vertical": 1 } })"));
    // The gaps are 14 frames each, but 28 frames (0.56 s) lie between the first and third taps, so
    // the evade can come only from the second and third.
    Run(40);
    EXPECT_EQ(events, std::vector<std::string>{"evade W"});
}

TEST_F(DoubleTapTest, NoModeKeysDuringAnEvade) {
    Play(Timeline(R"({ "frame": 10, "keys": { "W": "tap" }, "axes": { "Vertical": 1 } },
                    { "frame": 12, "keys": { "W": "tap" } }, { "frame": 14, "keys": { "C": "tap" } })"));
    // The evade starts with the tap in frame 12. C comes two frames later and must neither add a
    // "combat" event nor change the state.
    Run(16);
    EXPECT_EQ(events, std::vector<std::string>{"evade W"});
    EXPECT_EQ(motor->moveState, MoveState::Evade);
}

// ---- LeftShift ----

struct ShiftCase {
    const char* name;
    bool shiftHeld;
    float yaw;  // degrees after the run
    std::vector<std::string> events;
};

class LeftShiftTest : public HeroWorld, public ::testing::WithParamInterface<ShiftCase> {};

// Frames 1 to 10 turn the hero 100 degrees in all before the axis drops to 0 in frame 11.
// LeftShift goes down in frame 1 and the timeline does not release it, so it is still held at the
// taps in frames 20 and 22.
TEST_P(LeftShiftTest, HeldItStopsTurningAndDoubleTaps) {
    const ShiftCase c = GetParam();
    motor->mouseRotSpeed = 50.0f;
    // Ten frames of "Mouse X" 10: 10 x 50 x 0.02 s = 10 degrees a frame.
    Play(Timeline(std::string(R"({ "frame": 1, "axes": { "Mouse X": 10, "Vertical": 1 } }, )") +
                  (c.shiftHeld ? R"({ "frame": 1, "keys": { "LeftShift": "down" } }, )" : "") +
                  R"({ "frame": 11, "axes": { "Mouse X": 0 } },
                     { "frame": 20, "keys": { "W": "tap" } }, { "frame": 22, "keys": { "W": "tap" } })"));
    Run(24);
    const float radians = glm::radians(c.yaw);
    // Yaw runs from +z towards +x, so the expected facing is about (0.985, 0, -0.174) at 100
    // degrees and (0, 0, 1) without a turn.
    const Vec3 forward = hero->transform().forward();
    EXPECT_NEAR(forward.x, std::sin(radians), 1e-3f);
    EXPECT_NEAR(forward.z, std::cos(radians), 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
    EXPECT_EQ(events, c.events);
}

INSTANTIATE_TEST_SUITE_P(Shift, LeftShiftTest,
                         ::testing::Values(ShiftCase{"Released", false, 100.0f, {"evade W"}},
                                           ShiftCase{"Held", true, 0.0f, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Mode keys ----

struct ModeCase {
    const char* name;
    std::vector<const char*> inputs;  // timeline entry fields, one frame each from frame 3
    bool airborne;
    MoveState state;
    std::vector<std::string> events;
};

class ModeKeysTest : public HeroWorld, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ModeKeysTest, ToggleTheMoveState) {
    const ModeCase c = GetParam();
    if (c.airborne) {
        // Without gravity he stays at 2 m, so he is still in the air when the inputs arrive.
        body->useGravity = false;
        hero->transform().SetPosition({0, 2, 0});
    }
    // This entry sets nothing; it gives the list a first element, so that each input can be
    // appended with a leading comma.
    std::string steps = R"({ "frame": 2, "axes": {} })";
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
        steps += R"(, { "frame": )" + std::to_string(i + 3) + ", " + c.inputs[i] + " }";
    }
    Play(Timeline(steps));
    // The last input falls in frame size + 2, so one frame runs after it: two inputs take frames 3
    // and 4 of 5.
    Run(static_cast<int>(c.inputs.size()) + 3);
    EXPECT_EQ(motor->moveState, c.state);
    EXPECT_EQ(events, c.events);
}

// When several controls come in one frame, sprint goes before sneak and sneak before combat, and
// the others are dropped. In the air sprint is refused but sneak is not. Sneak reports on and off,
// while combat raises the same event both ways.
INSTANTIATE_TEST_SUITE_P(
    Keys, ModeKeysTest,
    ::testing::Values(
        ModeCase{"Sprint", {kTapSprint}, false, MoveState::Sprinting, {}},
        ModeCase{"SprintTwice", {kTapSprint, kTapSprint}, false, MoveState::Normal, {}},
        ModeCase{"NoSprintInTheAir", {kTapSprint}, true, MoveState::Normal, {}},
        ModeCase{"NoSprintWhileSneaking", {kTapSneak, kTapSprint}, false, MoveState::Sneaking, {"sneak on"}},
        ModeCase{"WalkFromSprint", {kTapSprint, kTapWalk}, false, MoveState::Walking, {}},
        ModeCase{"WalkTwice", {kTapWalk, kTapWalk}, false, MoveState::Normal, {}},
        ModeCase{"SneakFromSprint", {kTapSprint, kTapSneak}, false, MoveState::Sneaking, {"sneak on"}},
        ModeCase{"SneakTwice", {kTapSneak, kTapSneak}, false, MoveState::Normal, {"sneak on", "sneak off"}},
        ModeCase{"SneakInTheAir", {kTapSneak}, true, MoveState::Sneaking, {"sneak on"}},
        ModeCase{"Combat", {kTapCombat}, false, MoveState::CombatStance, {"combat"}},
        ModeCase{"CombatTwice", {kTapCombat, kTapCombat}, false, MoveState::Normal, {"combat", "combat"}},
        ModeCase{"SprintWinsTheFrame",
                 {R"("keys": { "LeftShift": "tap", "C": "tap" }, "buttons": { "V": "tap" })"},
                 false,
                 MoveState::Sprinting,
                 {}},
        ModeCase{"SneakBeatsCombat",
                 {R"("keys": { "C": "tap" }, "buttons": { "V": "tap" })"},
                 false,
                 MoveState::Sneaking,
                 {"sneak on"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModeKeysTest, IgnoredWhileAnotherComponentHasTheBody) {
    motor->canMove = false;
    Play(Timeline(R"({ "frame": 2, "keys": { "C": "tap" } }, { "frame": 3, "buttons": { "V": "tap" } })"));
    Run(4);
    EXPECT_EQ(motor->moveState, MoveState::Normal);
    // Either control would have added an event, so the empty list shows that neither was acted on,
    // which the Normal state alone would not prove.
    EXPECT_EQ(events, std::vector<std::string>{});
}

}  // namespace
}  // namespace kurokumo::test
