// The selected sword's models, and drawing and holstering it.
#include <gtest/gtest.h>

#include <string>

#include "HeroAnimRig.h"

namespace kurokumo::test {
namespace {

// Checks which of the four sword pairs the hero carries for a stored selection, and when that
// sword changes between holster and hand. The selection tests write the stored number before the
// hero is built, then look at the models after one frame. The switch tests start on foot after the
// opening landing, raise the motor's combat event directly and count frames of 0.02 s to stop on
// either side of a time limit.
struct SwordCase {
    const char* name;
    int stored;    // the selected sword as the progress store holds it
    int expected;  // the sword the hero carries, 1..4
};

class HeroAnimSwordSelectionTest : public HeroAnimRig, public ::testing::WithParamInterface<SwordCase> {
protected:
    void SetUp() override {
        progress.SetSwordSelected(GetParam().stored);
        HeroAnimRig::SetUp();
    }
};

TEST_P(HeroAnimSwordSelectionTest, TheHeroStartsWithTheSelectedSwordHolstered) {
    Run(1);
    const auto index = static_cast<std::size_t>(GetParam().expected - 1);
    EXPECT_EQ(anim->sword_Hand.get(), handSwords[index]);
    EXPECT_EQ(anim->sword_Holster.get(), holsterSwords[index]);
    EXPECT_FALSE(handSwords[index]->activeSelf());
    EXPECT_TRUE(holsterSwords[index]->activeSelf());
}

// Numbers outside 1..4 fall back to the first sword: 0, 5 and -3 expect 1, while 1 and 4 show that
// both ends of the range are kept.
INSTANTIATE_TEST_SUITE_P(Stored, HeroAnimSwordSelectionTest,
                         ::testing::Values(SwordCase{"First", 1, 1}, SwordCase{"Third", 3, 3},
                                           SwordCase{"Last", 4, 4}, SwordCase{"Zero", 0, 1},
                                           SwordCase{"PastTheLast", 5, 1}, SwordCase{"Negative", -3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

class HeroAnimSwordSwitchTest : public HeroAnimRig {
protected:
    void SetUp() override {
        HeroAnimRig::SetUp();
        Settle();
    }
    engine::GameObject& hand() { return *handSwords[0]; }
    engine::GameObject& holster() { return *holsterSwords[0]; }
};

TEST_F(HeroAnimSwordSwitchTest, TheSwordReachesTheHandFourTenthsIntoTheDraw) {
    motor->doCombatDel.Raise();
    EXPECT_EQ(anim->mainState, MainState::Combat);
    // 19 frames are 0.38 s, just short of the handover; the two below reach 0.42 s.
    Run(19);
    EXPECT_FALSE(hand().activeSelf());
    Run(2);
    EXPECT_TRUE(hand().activeSelf());
    EXPECT_FALSE(holster().activeSelf());
}

TEST_F(HeroAnimSwordSwitchTest, ASecondSwitchWithinOnePointFourSecondsIsIgnored) {
    motor->doCombatDel.Raise();
    // The second event comes at 1.2 s and is ignored. The third comes at 1.44 s, only 0.24 s after
    // the second, so an ignored event must not restart the wait.
    Run(60);
    motor->doCombatDel.Raise();
    EXPECT_EQ(anim->mainState, MainState::Combat);
    EXPECT_TRUE(hand().activeSelf());
    Run(12);
    motor->doCombatDel.Raise();
    EXPECT_EQ(anim->mainState, MainState::Normal);
    Run(25);
    EXPECT_FALSE(hand().activeSelf());
    EXPECT_TRUE(holster().activeSelf());
}

TEST_F(HeroAnimSwordSwitchTest, LandingWithTheSwordDrawnReturnsToCombat) {
    motor->doCombatDel.Raise();
    // 0.6 s puts the sword in the hand before the drop.
    Run(30);
    motor->canMove = false;
    body->transform().SetPosition({0, 0.6f, 0});
    ASSERT_GT(RunUntil(MainState::Landing), 0);
    EXPECT_GT(RunUntil(MainState::Combat), 0);
}

TEST_F(HeroAnimSwordSwitchTest, NoSwitchInTheAir) {
    motor->canMove = false;
    body->transform().SetPosition({0, 3, 0});
    Run(1);
    motor->doCombatDel.Raise();
    EXPECT_EQ(anim->mainState, MainState::Falling);
    Run(30);
    EXPECT_FALSE(hand().activeSelf());
}

}  // namespace
}  // namespace kurokumo::test
