/*
 * Plays scripted input to the hero's motor and checks the ground ray, the settled speeds, the stop
 * on release, the jump gate, the beams and the push on slopes. A test sets up pose and flags,
 * hands over a timeline with Play, advances with Run, then reads the motor, the body and the log
 * `events`. One frame is one physics step of 0.02 s, so frame counts serve as times: frame 37 is
 * 0.74 s. Timeline frames count from the next engine frame, so Play has to come before the Run
 * that is to consume it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "HeroScript.h"
#include "HeroWorld.h"
#include "engine/physics/Physics.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;
using MoveState = HeroMotor::MoveState;

// Sends a speed override to the motor in every physics step, as an attack or a landing does.
class SpeedSender : public engine::Component {
  public:
    // Must be set before the first physics step, because FixedUpdate uses it unchecked.
    HeroAnim* anim = nullptr;
    // Zero is a real override too, not "none": the jump test below relies on this default.
    float speed = 0.0f;  // m/s per physics step
    void FixedUpdate() override { anim->doSpeedDel.Raise(speed); }
};

// ---- Ground ray ----

struct RayCase {
    const char* name;
    float height;  // m of the hero's origin above the floor
    bool canMove;
    engine::LayerMask groundLayers;
    bool grounded;
    // 6.5 needs both a ground hit and canMove; if either is missing the drag is 0.
    float drag;  // 1/s
};

class GroundRayTest : public HeroWorld, public ::testing::WithParamInterface<RayCase> {};

// Gravity is off so the hero stays at the height of the case and the ray alone decides. The cases
// at 0.38 m and 0.45 m bracket the reach of 0.4 m.
TEST_P(GroundRayTest, ReachesFromAboveTheOriginToFourTenthsBelowIt) {
    const RayCase c = GetParam();
    body->useGravity = false;
    hero->transform().SetPosition({0, c.height, 0});
    motor->canMove = c.canMove;
    motor->groundLayers = c.groundLayers;
    Run(1);
    EXPECT_EQ(motor->Grounded(), c.grounded);
    EXPECT_EQ(motor->grounded, c.grounded);
    EXPECT_EQ(body->drag, c.drag);
}

// In FloorNotGround the mask holds only the beam layer, so the hero stands right on the floor and
// the ray still ignores it.
INSTANTIATE_TEST_SUITE_P(
    Heights, GroundRayTest,
    ::testing::Values(RayCase{"Standing", 0.0f, true, engine::kAllLayers, true, 6.5f},
                      RayCase{"JustInReach", 0.38f, true, engine::kAllLayers, true, 6.5f},
                      RayCase{"OutOfReach", 0.45f, true, engine::kAllLayers, false, 0.0f},
                      RayCase{"NotFreeToMove", 0.0f, false, engine::kAllLayers, true, 0.0f},
                      RayCase{"FloorNotGround", 0.0f, true, engine::LayerBit(HeroMotor::beamLayer), false,
                              0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Speed table ----

struct SpeedCase {
    const char* name;
    // Spliced in after the frame number, so it holds bare fields without the entry's braces and
    // may not be empty; kNoMode fills the gap.
    const char* modeInput;  // timeline entry fields for frame 2
    float vertical;
    float horizontal;
    // The word is reserved only after a member function's declarator, so it may name a field.
    float override;  // m/s per step sent by the animation; < 0: none
    MoveState state;
    float push;  // m/s per step expected
};

class SpeedTableTest : public HeroWorld, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedTableTest, SettlesAtThePushOfTheSituation) {
    const SpeedCase c = GetParam();
    if (c.override >= 0.0f) {
        auto& sender = engine.scene().CreateObject("Attack").AddComponent<SpeedSender>();
        sender.anim = anim;
        sender.speed = c.override;
    }
    // The mode key comes a frame before the stick, so the push is that of the new mode from its
    // first step.
    Play(Timeline(std::string(R"({ "frame": 2, )") + c.modeInput + " }, " +
                  AxesAt(3, c.vertical, c.horizontal)));
    // Each step divides the remaining gap to the final speed by 1 + 6.5 * 0.02 = 1.13, so little
    // of it is left after about 148 steps. A push of 0.7 settles at 0.7 / 0.13, about 5.4 m/s.
    Run(150);
    EXPECT_EQ(motor->moveState, c.state);
    // Normalised because a diagonal or half-tilted stick must give the same speed as a full
    // straight one. Every case needs a non-zero axis, or this divides by zero. The axes map
    // straight to x and z because the hero faces +z.
    const Vec3 expected = SteadySpeed(c.push) * glm::normalize(Vec3(c.horizontal, 0, c.vertical));
    const Vec3 v = body->velocity();
    EXPECT_NEAR(v.x, expected.x, 0.02f);
    EXPECT_NEAR(v.z, expected.z, 0.02f);
}

constexpr const char* kNoMode = R"("axes": {})";

// Read together, the rows give the order of precedence: an override first, then backwards at 0.31,
// then any sideways part at 0.6, and only for straight forward the push of the mode. Walking
// sideways is therefore faster than walking forward.
INSTANTIATE_TEST_SUITE_P(
    Situations, SpeedTableTest,
    ::testing::Values(
        SpeedCase{"ForwardNormal", kNoMode, 1, 0, -1, MoveState::Normal, 0.7f},
        SpeedCase{"ForwardWalking", kTapWalk, 1, 0, -1, MoveState::Walking, 0.31f},
        SpeedCase{"ForwardSneaking", kTapSneak, 1, 0, -1, MoveState::Sneaking, 0.31f},
        SpeedCase{"ForwardSprinting", kTapSprint, 1, 0, -1, MoveState::Sprinting, 1.2f},
        SpeedCase{"ForwardCombatStance", kTapCombat, 1, 0, -1, MoveState::CombatStance, 0.7f},
        SpeedCase{"BackwardsSprinting", kTapSprint, -1, 0, -1, MoveState::Sprinting, 0.31f},
        SpeedCase{"BackwardsAndSideways", kNoMode, -1, 1, -1, MoveState::Normal, 0.31f},
        SpeedCase{"SidewaysOnly", kNoMode, 0, -1, -1, MoveState::Normal, 0.6f},
        SpeedCase{"SidewaysWalking", kTapWalk, 0, 1, -1, MoveState::Walking, 0.6f},
        SpeedCase{"ForwardAndSidewaysSprinting", kTapSprint, 1, 0.5f, -1, MoveState::Sprinting, 0.6f},
        SpeedCase{"OverrideBeatsEverything", kTapSprint, -1, 1, 0.25f, MoveState::Sprinting, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Stop on release ----

using StopOnReleaseTest = HeroWorld;

// Thirty steps of pushing reach about 5.25 m/s. Drag alone would leave some 4.6 after the next
// step, so a speed near zero shows that the motor itself stops the body.
TEST_F(StopOnReleaseTest, ReleasingTheStickStopsTheHeroAtOnce) {
    Play(Timeline(AxesAt(1, 1, 0) + ", " + AxesAt(31, 0, 0)));
    Run(30);
    ASSERT_GT(HorizontalSpeed(), 4.0f);
    Run(1);
    EXPECT_LT(HorizontalSpeed(), 1e-4f);
}

// Jump goes down in the very step in which the stick is released. The bound of 4 leaves room for
// one step of drag, which takes 5.25 to about 4.65.
TEST_F(StopOnReleaseTest, HoldingJumpKeepsTheSpeed) {
    Play(Timeline(AxesAt(1, 1, 0) +
                  R"(, { "frame": 31, "axes": { "Vertical": 0 }, "buttons": { "Jump": "down" } })"));
    Run(31);
    EXPECT_GT(HorizontalSpeed(), 4.0f);
}

// The W key and the Vertical axis are separate inputs, so the script moves both. The key goes up
// one frame before the axis, while the hero is still being pushed.
TEST_F(StopOnReleaseTest, ReleasingWWhileMovingLetsTheHeroCoastForSevenTenths) {
    Play(Timeline(R"({ "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1 } },
                    { "frame": 31, "keys": { "W": "up" } }, )" +
                  AxesAt(32, 0, 0)));
    Run(32);
    EXPECT_GT(HorizontalSpeed(), 4.0f);
    // W went up in the step at 0.62 s; the stop returns with the step after 1.32 s.
    Run(34);
    // About 35 steps of drag bring 5.3 m/s down to roughly 0.07, hence a bound this low; a stopped
    // hero would be under 1e-4.
    EXPECT_GT(HorizontalSpeed(), 0.01f);
    Run(1);
    EXPECT_LT(HorizontalSpeed(), 1e-4f);
}

TEST_F(StopOnReleaseTest, WithoutCanStopFastReleasingWStopsAtOnce) {
    // This flag is what grants the coasting of the test above; the same release without it stops
    // in the first step with the stick at rest.
    motor->canStopFast = false;
    Play(Timeline(R"({ "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1 } },
                    { "frame": 31, "keys": { "W": "up" } }, )" +
                  AxesAt(32, 0, 0)));
    Run(32);
    EXPECT_LT(HorizontalSpeed(), 1e-4f);
}

TEST_F(StopOnReleaseTest, AfterAnEvadeTheHeroCoastsForTwoTenthsThenStops) {
    // Double tap of A at frames 10 and 12 while pushing forward: an evade forward, ended by the
    // animation after frame 20. (Releasing W while moving would hold off the stop on its own.)
    Play(Timeline(AxesAt(1, 1, 0) + R"(, { "frame": 10, "keys": { "A": "tap" } },
                                          { "frame": 12, "keys": { "A": "tap" } }, )" +
                  AxesAt(21, 0, 0)));
    Run(20);
    ASSERT_EQ(motor->moveState, MoveState::Evade);
    // Stands in for the end of the evade clip, at 0.40 s. It starts the cool-down of ten frames,
    // during which the state remains Evade.
    anim->doSwitchDel.Raise(false);
    Run(1);
    EXPECT_GT(HorizontalSpeed(), 3.0f);
    EXPECT_EQ(motor->moveState, MoveState::Evade);
    Run(9);  // the cool-down started at 0.40 s ends with frame 30
    EXPECT_GT(HorizontalSpeed(), 0.5f);
    EXPECT_EQ(motor->moveState, MoveState::Normal);
    // Still set when the state is already Normal, and the stop follows only in the next step.
    EXPECT_TRUE(motor->isAfterTap);
    Run(1);
    EXPECT_LT(HorizontalSpeed(), 1e-4f);
}

// ---- Jump ----

using JumpTest = HeroWorld;

int JumpsIn(const std::vector<std::string>& events) {
    return static_cast<int>(std::count(events.begin(), events.end(), "jump"));
}

struct GateCase {
    // Has to lie after frame 3, where Jump is let go, so that the probe is a fresh press.
    int probeFrame;  // the first jump is in frame 2 (0.04 s)
    bool jumps;
};

class JumpGateTest : public HeroWorld, public ::testing::WithParamInterface<GateCase> {};

// Both limits belong to the earlier phase: exactly 0.70 s after the first jump another is allowed,
// and exactly 1.40 s after it the gate is still shut.
TEST_P(JumpGateTest, OpensForSevenTenthsThenClosesForSevenTenths) {
    const GateCase c = GetParam();
    const std::string probe = std::to_string(c.probeFrame);
    Play(Timeline(
        R"({ "frame": 2, "buttons": { "Jump": "down" } }, { "frame": 3, "buttons": { "Jump": "up" } },
                    { "frame": )" +
        probe + R"(, "buttons": { "Jump": "down" } })"));
    Run(c.probeFrame - 1);
    ASSERT_EQ(JumpsIn(events), 1);
    // Without ground under him a refused jump would say nothing about the gate.
    ASSERT_TRUE(motor->Grounded());
    Run(1);
    EXPECT_EQ(JumpsIn(events), c.jumps ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Probes, JumpGateTest,
                         ::testing::Values(GateCase{37, true},    // 0.70 s after the jump
                                           GateCase{38, false},   // 0.72 s
                                           GateCase{72, false},   // 1.40 s
                                           GateCase{73, true}));  // 1.42 s

TEST_F(JumpTest, AJumpPushesUpAndCarriesOnInTheDirectionOfTravel) {
    Play(Timeline(AxesAt(1, 1, 0) +
                  R"(, { "frame": 30, "axes": { "Vertical": 0 }, "buttons": { "Jump": "down" } })"));
    Run(29);
    const float before = HorizontalSpeed();
    Run(1);
    EXPECT_EQ(events, std::vector<std::string>{"jump"});
    EXPECT_GT(body->velocity().y, 0.5f);
    // The carry of 0.4 lands on top of the speed before the jump, then the ground drag.
    EXPECT_NEAR(HorizontalSpeed(), (before + 0.4f) / (1.0f + kGroundDrag * static_cast<float>(kFrame)),
                0.02f);
}

// Frames 2 to 37 give one jump each, 36 in all; frames 38 to 73 add none although the button stays
// down.
TEST_F(JumpTest, HeldJumpJumpsEveryStepWhileTheGateIsOpen) {
    body->isKinematic = true;  // the hero stays in reach of the ground
    Play(Timeline(R"({ "frame": 2, "buttons": { "Jump": "down" } })"));
    Run(37);
    EXPECT_EQ(JumpsIn(events), 36);
    Run(36);
    EXPECT_EQ(JumpsIn(events), 36);
}

// The sender keeps its speed of 0, so even an override that moves nothing suppresses the jump of a
// hero on the ground.
TEST_F(JumpTest, ASpeedOverrideSkipsTheJumpTest) {
    auto& sender = engine.scene().CreateObject("Landing").AddComponent<SpeedSender>();
    sender.anim = anim;
    Play(Timeline(R"({ "frame": 2, "buttons": { "Jump": "down" } })"));
    Run(10);
    EXPECT_EQ(JumpsIn(events), 0);
}

// At 1 m the origin is beyond the ray's 0.4 m, and without gravity it stays there for all five
// frames.
TEST_F(JumpTest, NoJumpInTheAir) {
    body->useGravity = false;
    hero->transform().SetPosition({0, 1, 0});
    Play(Timeline(R"({ "frame": 1, "buttons": { "Jump": "down" } })"));
    Run(5);
    EXPECT_EQ(JumpsIn(events), 0);
}

// ---- Balance beams ----

using BalanceTest = HeroWorld;

// The state is sampled after each frame because balancing is over again by the end of the run.
// Comparing the whole log also catches flicker at the beam's edges, which would add further on and
// off pairs.
TEST_F(BalanceTest, CrossingABeamBalancesOnItAndStopsAfterIt) {
    hero->transform().SetPosition({0, 0, kBeamZ - 3});
    Play(Timeline(AxesAt(1, 1, 0)));
    bool balanced = false;
    for (int frame = 0; frame < 60; ++frame) {
        Run(1);
        balanced = balanced || motor->moveState == MoveState::Balancing;
    }
    ASSERT_GT(hero->transform().position().z, kBeamZ + 1);
    EXPECT_TRUE(balanced);
    EXPECT_EQ(events, (std::vector<std::string>{"balance on", "balance off"}));
    EXPECT_EQ(motor->moveState, MoveState::Normal);
}

TEST_F(BalanceTest, StandingOnABeamAnnouncesItOnce) {
    hero->transform().SetPosition({0, 0.02f, kBeamZ});
    Run(30);
    EXPECT_EQ(motor->moveState, MoveState::Balancing);
    EXPECT_EQ(events, std::vector<std::string>{"balance on"});
}

// One tap per frame for combat, sneak, walk and sprint, so that none can hide the effect of
// another.
TEST_F(BalanceTest, ModeKeysWaitWhileBalancing) {
    hero->transform().SetPosition({0, 0.02f, kBeamZ});
    Play(Timeline(R"({ "frame": 5, "keys": { "C": "tap" } }, { "frame": 6, "buttons": { "V": "tap" } },
                    { "frame": 7, "buttons": { "X": "tap" } }, { "frame": 8, "keys": { "LeftShift": "tap" } })"));
    Run(10);
    EXPECT_EQ(motor->moveState, MoveState::Balancing);
    EXPECT_EQ(events, std::vector<std::string>{"balance on"});
}

// "balance off" is absent while the roll lasts, even with the beam already behind him, and is due
// within two frames of the clip's end.
TEST_F(BalanceTest, RollingOffABeamEndsBalancingOnceBackOnTheGround) {
    hero->transform().SetPosition({0, 0.02f, kBeamZ});
    // Stand, then a double tap of W with the stick forward: the roll carries him off the beam.
    Play(Timeline(R"({ "frame": 10, "keys": { "W": "tap" }, "axes": { "Vertical": 1 } },
                    { "frame": 12, "keys": { "W": "tap" } }, { "frame": 13, "axes": { "Vertical": 0 } })"));
    Run(12);
    ASSERT_EQ(events, (std::vector<std::string>{"balance on", "evade W"}));
    Run(20);
    ASSERT_GT(hero->transform().position().z, kBeamZ + 1) << "the roll should have left the beam";
    anim->doSwitchDel.Raise(false);  // the roll clip's end, which HeroAnim would announce
    Run(2);
    EXPECT_EQ(events, (std::vector<std::string>{"balance on", "evade W", "balance off"}));
}

// ---- Push direction on slopes ----

struct SlopeCase {
    const char* name;
    Vec3 groundBelow;  // a point under which the ground ray hits
    float heroYaw;     // degrees
    bool tilted;       // pushes along forward - up
};

class ForwardVecTest : public HeroWorld, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(ForwardVecTest, TiltsDownOnlyWhereTheGroundFallsAwayAhead) {
    const SlopeCase c = GetParam();
    Run(1);
    hero->transform().SetEulerAngles({0, c.heroYaw, 0});
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(engine, c.groundBelow + Vec3(0, 5, 0), {0, -1, 0}, hit));
    const engine::Transform& self = hero->transform();
    // Left unnormalised on purpose of the comparison: forward - up is 1.41 long and points 45
    // degrees down, whatever the slope's own angle.
    const Vec3 expected = c.tilted ? self.forward() - self.up() : self.forward();
    const Vec3 pushed = motor->ForwardVec(hit);
    EXPECT_NEAR(pushed.x, expected.x, 1e-5f);
    EXPECT_NEAR(pushed.y, expected.y, 1e-5f);
    EXPECT_NEAR(pushed.z, expected.z, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, ForwardVecTest,
                         ::testing::Values(SlopeCase{"Flat", {5, 0, 0}, 0, false},
                                           SlopeCase{"Downhill", {kSlopeX, 0, 0}, 0, true},
                                           SlopeCase{"Uphill", {kSlopeX, 0, 0}, 180, false},
                                           SlopeCase{"Across", {kSlopeX, 0, 0}, 90, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shares the fixture but is no parameterised test, so GetParam() must not be called here. The hits
// carry just a normal, leaning towards +z where the hero faces, which means ground falling away
// ahead; 21 and 23 degrees bracket the limit.
TEST_F(ForwardVecTest, GroundFallingAwayByMoreThanTwentyTwoDegreesTilts) {
    const auto downhill = [](float degrees) {
        engine::RaycastHit hit;
        const float radians = glm::radians(degrees);
        hit.normal = {0, std::cos(radians), std::sin(radians)};
        return hit;
    };
    EXPECT_EQ(motor->ForwardVec(downhill(21)), Vec3(0, 0, 1));
    EXPECT_EQ(motor->ForwardVec(downhill(23)), Vec3(0, -1, 1));
}

}  // namespace
}  // namespace kurokumo::test
