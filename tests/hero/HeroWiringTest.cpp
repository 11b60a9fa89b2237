/*
 * Checks how the motor is tied to its neighbours through their events: when it subscribes, what a
 * raised event changes, and what happens when the motor, its partners or its body are absent. The
 * tests raise the partners' events by hand instead of playing clips or climbs. A frame has to run
 * first wherever the motor is meant to hear them, since it is not subscribed before.
 */
#include <string>

#include "HeroWorld.h"
#include "engine/core/Log.h"

namespace kurokumo::test {
namespace {

using MoveState = HeroMotor::MoveState;

using HeroWiringTest = HeroWorld;

// Three frames, because a motor that subscribed anew in each would show counts of 3.
TEST_F(HeroWiringTest, TheMotorLocksRotationAndSubscribesOnceToItsPartners) {
    Run(3);
    EXPECT_TRUE(body->freezeRotation);
    EXPECT_EQ(anim->doSpeedDel.size(), 1u);
    EXPECT_EQ(anim->doSwitchDel.size(), 1u);
    EXPECT_EQ(climb->doClimbDel.size(), 1u);
    EXPECT_EQ(physic->doPhysDel.size(), 1u);
}

// The partners outlive the motor and go on raising. The frame after Destroy lets the removal take
// effect before they do.
TEST_F(HeroWiringTest, AHandlerOfARemovedMotorDoesNothing) {
    Run(1);
    engine.scene().Destroy(*motor);
    Run(1);
    anim->doSwitchDel.Raise(false);
    anim->doSpeedDel.Raise(1.0f);
    climb->doClimbDel.Raise("None");
    physic->doPhysDel.Raise("End");
    EXPECT_EQ(hero->GetComponent<HeroMotor>(), nullptr);
}

// Nothing may be kept for later: a stuck override of 3.0 would settle far above the normal push of
// 0.7, and a stuck switch would leave the motor in its evade.
TEST_F(HeroWiringTest, EventsRaisedBeforeAnyoneSubscribedChangeNothing) {
    anim->doSwitchDel.Raise(true);
    anim->doSpeedDel.Raise(3.0f);
    climb->doClimbDel.Raise("None");
    physic->doPhysDel.Raise("End");
    swim->doSwimDel.Raise();
    anim->doMeleeDel.Raise("Atk_L1");
    Play(R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1 } } ] })");
    Run(150);
    EXPECT_EQ(motor->moveState, MoveState::Normal);
    EXPECT_NEAR(body->velocity().z, SteadySpeed(0.7f), 0.02f);
}

// With no partners on the object, nobody listens to the motor's jump and mode events. V and C
// arrive in the same frame, and sneaking is the state that remains.
TEST_F(HeroWiringTest, AMotorAloneRaisesIntoEmptyEvents) {
    engine::GameObject& alone = engine.scene().CreateObject("Alone");
    alone.transform().SetPosition({5, 0, 0});
    alone.AddComponent<engine::Rigidbody>();
    alone.AddComponent<engine::CapsuleCollider>().center = {0, 1, 0};
    HeroMotor& lonely = alone.AddComponent<HeroMotor>();
    Play(
        R"({ "steps": [ { "frame": 1, "buttons": { "Jump": "down", "V": "tap" }, "keys": { "C": "tap" } } ] })");
    Run(3);
    EXPECT_EQ(lonely.moveState, MoveState::Sneaking);
    EXPECT_TRUE(lonely.Grounded());
}

TEST_F(HeroWiringTest, AMotorWithoutARigidbodySaysSoAndStaysIdle) {
    // Has to exist before the frames run, or the message would be missed.
    engine::Log::Capture log;
    HeroMotor& stray = engine.scene().CreateObject("Stray").AddComponent<HeroMotor>();
    Run(2);
    EXPECT_TRUE(log.Contains("HeroMotor on 'Stray' needs a Rigidbody on the same object"));
    EXPECT_FALSE(stray.enabled());
}

TEST_F(HeroWiringTest, ASwitchToTrueHoldsTheMotorInItsEvade) {
    Run(1);
    anim->doSwitchDel.Raise(true);
    Play(R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1 }, "keys": { "C": "tap" } } ] })");
    Run(5);
    // No mode keys and no input push; the evade direction is still the zero vector.
    EXPECT_EQ(events, std::vector<std::string>{});
    EXPECT_LT(HorizontalSpeed(), 1e-4f);
    // The flag belongs to the time after an evade, and this one never ends because no switch to
    // false follows.
    EXPECT_FALSE(motor->isAfterTap);
}

// ---- DoReset ----

enum class Source { Climb, Ragdoll };

struct ResetCase {
    const char* text;
    Source source;
    bool resets;
};

class DoResetTest : public HeroWorld, public ::testing::WithParamInterface<ResetCase> {};

// Sprinting is the starting point because it differs from the Normal of a reset. No frame runs
// between Raise and the check, so the handler itself must change the state.
TEST_P(DoResetTest, OnlyTheEndsOfClimbsAndRagdollsResetTheMoveState) {
    const ResetCase c = GetParam();
    Play(R"({ "steps": [ { "frame": 2, "keys": { "LeftShift": "tap" } } ] })");
    Run(2);
    ASSERT_EQ(motor->moveState, MoveState::Sprinting);
    (c.source == Source::Climb ? climb->doClimbDel : physic->doPhysDel).Raise(c.text);
    EXPECT_EQ(motor->moveState, c.resets ? MoveState::Normal : MoveState::Sprinting);
}

// The match is exact: "Edge" resets, while "edge" and the empty text do not.
INSTANTIATE_TEST_SUITE_P(
    Texts, DoResetTest,
    ::testing::Values(ResetCase{"None", Source::Climb, true}, ResetCase{"Edge", Source::Climb, true},
                      ResetCase{"Ledge", Source::Climb, true}, ResetCase{"End", Source::Climb, true},
                      ResetCase{"End", Source::Ragdoll, true}, ResetCase{"None", Source::Ragdoll, true},
                      ResetCase{"WallJump", Source::Climb, false}, ResetCase{"Catch", Source::Climb, false},
                      ResetCase{"edge", Source::Climb, false}, ResetCase{"", Source::Climb, false},
                      ResetCase{"Start", Source::Ragdoll, false}, ResetCase{"Land", Source::Ragdoll, false},
                      ResetCase{"Back", Source::Ragdoll, false}),
    [](const auto& info) {
        // The source is part of the name because "None" and "End" occur for both, and test names
        // within a suite must be unique.
        const std::string text = *info.param.text ? info.param.text : "Empty";
        return text + (info.param.source == Source::Climb ? "FromClimb" : "FromRagdoll");
    });

}  // namespace
}  // namespace kurokumo::test
