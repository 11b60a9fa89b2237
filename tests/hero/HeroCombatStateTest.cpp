// Where the attack input is read, what C and T do, the pushes sent to the motor, and the sword
// stance after the states that interrupt it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroCombatRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace kurokumo::test {
namespace {

using HeroCombatKeysTest = HeroCombatRig;

// The refused press in the middle must not restart the guard. Press() itself runs one frame of
// 0.02 s, so the later presses fall 41 and 72 frames after the first, at 0.82 s and 1.44 s.
// Counted from the refused press, the last one would come after only 0.62 s and be refused too.
TEST_F(HeroCombatKeysTest, CDrawsAndHolstersOnlyOncePerOnePointFourSeconds) {
    ListenToMelee();
    Press("C");
    EXPECT_EQ(anim->mainState, MainState::Combat);
    EXPECT_EQ(anim->attackState, AttackState::DrawSword);
    EXPECT_TRUE(clips->IsPlaying("sword_draw"));
    Run(40);  // 0.82 s into the draw
    Press("C");
    EXPECT_EQ(anim->mainState, MainState::Combat) << "inside the guard";
    EXPECT_TRUE(handSwords[0]->activeSelf());
    Run(30);  // 1.44 s
    Press("C");
    EXPECT_EQ(anim->mainState, MainState::Normal);
    // Drawing and holstering share this attack state; the main state and the clip tell them apart.
    EXPECT_EQ(anim->attackState, AttackState::DrawSword);
    EXPECT_TRUE(clips->IsPlaying("sword_holster"));
    EXPECT_TRUE(handSwords[0]->activeSelf()) << "the sword stays in the hand until 0.4 s in";
    // 21 frames are 0.42 s, just past the moment the sword changes from the hand to the holster.
    Run(21);
    EXPECT_FALSE(handSwords[0]->activeSelf());
    EXPECT_TRUE(holsterSwords[0]->activeSelf());
}

TEST_F(HeroCombatKeysTest, TThrowsUnarmedAndDoesNothingWithTheSwordDrawn) {
    ListenToMelee();
    Press("T");
    EXPECT_EQ(anim->attackState, AttackState::ThrowShuriken);
    EXPECT_TRUE(clips->IsPlaying("throw_shuriken"));
    RunUntilAttackEnds();
    // DrawSword() returns with the attack state back at None, so finding None after the second T
    // shows that no throw began.
    DrawSword();
    Press("T");
    EXPECT_EQ(anim->attackState, AttackState::None);
}

TEST_F(HeroCombatKeysTest, EverySwordAttackPlaysTheSwingAndNoUnarmedOneDoes) {
    const engine::AudioClipLoad swing =
        engine.Service<engine::AudioSystem>().LoadClip(KUROKUMO_SOURCE_DIR "/content/sounds/sword_swing.wav");
    ASSERT_TRUE(swing) << swing.error;
    anim->clipSwordAttack = swing.clip;
    const auto* source = hero->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ListenToMelee();
    Press("Fire1");
    EXPECT_FALSE(source->isPlaying()) << "a punch makes no swing";
    RunUntilAttackEnds();
    DrawSword();
    Press("Fire2");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip, swing.clip);
    RunUntilClipTime("sword_slash3", 0.42f);
    // The next check needs silence here: a first swing still sounding would pass for a second one.
    ASSERT_FALSE(source->isPlaying()) << "the swing is shorter than the window";
    Press("Fire2");
    ASSERT_EQ(anim->attackState, AttackState::Attack_R2);
    EXPECT_TRUE(source->isPlaying()) << "each attack swings again";
    // Press() has run a single 0.02 s frame, so a swing started anew is still below 0.05 s, while
    // the first one would be more than 0.4 s in.
    EXPECT_LT(source->playbackTime(), 0.05);
}

TEST_F(HeroCombatKeysTest, WithNothingListeningTheSwordCannotAttack) {
    motor->doCombatDel.Raise();
    // DrawSword() would not do here, because its 80 frames outlast the 1.4 s guard. After 30
    // frames the sword is in the hand, and the three presses that follow end at about 0.66 s, so C
    // still falls inside the guard.
    Run(30);
    ASSERT_TRUE(handSwords[0]->activeSelf());
    Press("Fire1");
    Press("Fire2");
    EXPECT_EQ(anim->attackState, AttackState::None);
    Press("C");  // inside the guard: the sword stays drawn and no draw is played
    EXPECT_EQ(anim->mainState, MainState::Combat);
    EXPECT_EQ(anim->attackState, AttackState::None);
}

// One state in which the attack controls must do nothing. The flag defaults to false, so a case
// that leaves it out starts unarmed.
struct StateCase {
    const char* name;
    MainState state;
    bool sword = false;
};

class HeroCombatElsewhereTest : public HeroCombatRig, public ::testing::WithParamInterface<StateCase> {
protected:
    // Brings the hero into the state by the call or the fall that leads there. The airborne cases
    // start at 30 m so that he is nowhere near the floor during the four presses, while Landing
    // starts at 1.5 m to get there soon. FAIL() leaves only this function, not the test that
    // called it.
    void Enter(MainState state) {
        const auto lift = [this](float height) { hero->transform().SetPosition({0, height, 0}); };
        switch (state) {
            case MainState::Sneak: anim->DoSneak(true); break;
            case MainState::Balance: anim->DoBalance(true); break;
            case MainState::Evade: anim->DoEvade("S"); break;
            case MainState::Climbing: anim->DoClimb("WallClimb"); break;
            case MainState::Falling: lift(30), Run(2); break;
            case MainState::Jumping: lift(30), anim->DoJump(); break;
            case MainState::Swimming: lift(30), Run(1), swim->isSwimming = true, anim->DoSwim(); break;
            case MainState::Landing: lift(1.5f), RunUntil(MainState::Landing); break;
            default: FAIL() << "no way into state " << static_cast<int>(state);
        }
    }
};

TEST_P(HeroCombatElsewhereTest, AttackInputIsReadOnlyOnFootAndWithTheSword) {
    ListenToMelee();
    if (GetParam().sword) DrawSword();
    motor->canMove = false;  // the motor's own keys would change the state
    Enter(GetParam().state);
    for (const char* control : {"Fire1", "Fire2", "T", "Fire1"}) {
        // In a state that had run out the next press could rightly start an attack, so the state
        // is checked before each of the four.
        ASSERT_EQ(anim->mainState, GetParam().state) << "the case must hold the state";
        Press(control);
        EXPECT_EQ(anim->attackState, AttackState::None) << control;
    }
    // The sword cases go through DrawSword() with the recorder already on. Drawing announces
    // nothing, so an entry here could only come from one of the presses.
    EXPECT_TRUE(melee.empty());
}

INSTANTIATE_TEST_SUITE_P(States, HeroCombatElsewhereTest,
                         ::testing::Values(StateCase{"Sneak", MainState::Sneak}, StateCase{"Balance", MainState::Balance},
                                           StateCase{"Evade", MainState::Evade},
                                           StateCase{"Climbing", MainState::Climbing},
                                           StateCase{"Falling", MainState::Falling},
                                           StateCase{"Jumping", MainState::Jumping},
                                           StateCase{"Swimming", MainState::Swimming},
                                           StateCase{"Landing", MainState::Landing},
                                           StateCase{"SneakWithTheSword", MainState::Sneak, true},
                                           StateCase{"BalanceWithTheSword", MainState::Balance, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// One attack, the presses that lead to it and the push it should send. The last press starts the
// attack under test; the ones before it climb the combo.
struct PushCase {
    const char* name;
    bool sword;
    std::vector<const char*> presses;  // each in the window of the step before
    AttackState state;
    float push;  // m/s per physics step
};

// Plain TEST_F cases share this fixture. They must not call GetParam(), which has a value only in
// the TEST_P ones.
class HeroCombatPushTest : public HeroCombatRig, public ::testing::WithParamInterface<PushCase> {};

TEST_P(HeroCombatPushTest, EachAttackSendsItsPushToTheMotor) {
    ListenToMelee();
    if (GetParam().sword) DrawSword();
    // The first press finds no attack running and goes in at once. SlashL3 is press, 27 frames
    // (0.54 s), press, 27 frames, press: each wait ends in the window of the step before, so L1
    // leads to L2 and then to L3.
    for (const char* control : GetParam().presses) {
        // Past the window: 0.4 s into a punch or kick (both end soon after), 0.5 s into a slash.
        if (anim->attackState != AttackState::None) Run(GetParam().sword ? 27 : 22);
        Press(control);
    }
    ASSERT_EQ(anim->attackState, GetParam().state);
    // Drops what the earlier steps and the press frame sent, so that the three frames below, with
    // one physics step each, account for exactly three pushes.
    pushes.clear();
    Run(3);
    ASSERT_EQ(pushes.size(), 3u) << "one push in every grounded physics step";
    EXPECT_FLOAT_EQ(pushes.back(), GetParam().push);
}

// SecondKick's 0.0 is still a push and must arrive three times like the others, whereas for a
// standing hero nothing is sent. Holster presses C after DrawSword() has run past the guard, so
// that press puts the sword away.
INSTANTIATE_TEST_SUITE_P(
    Attacks, HeroCombatPushTest,
    ::testing::Values(PushCase{"Punch", false, {"Fire1"}, AttackState::Unarmed_L1, 0.3f},
                      PushCase{"SecondPunch", false, {"Fire1", "Fire1"}, AttackState::Unarmed_L2, 0.3f},
                      PushCase{"Kick", false, {"Fire2"}, AttackState::Unarmed_R1, 0.1f},
                      PushCase{"SecondKick", false, {"Fire2", "Fire2"}, AttackState::Unarmed_R2, 0.0f},
                      PushCase{"Throw", false, {"T"}, AttackState::ThrowShuriken, 0.1f},
                      PushCase{"Draw", false, {"C"}, AttackState::DrawSword, 0.1f},
                      PushCase{"Holster", true, {"C"}, AttackState::DrawSword, 0.1f},
                      PushCase{"SlashL1", true, {"Fire1"}, AttackState::Attack_L1, 0.2f},
                      PushCase{"SlashL2", true, {"Fire1", "Fire1"}, AttackState::Attack_L2, 0.3f},
                      PushCase{"SlashL3", true, {"Fire1", "Fire1", "Fire1"}, AttackState::Attack_L3, 0.2f},
                      PushCase{"SlashR1", true, {"Fire2"}, AttackState::Attack_R1, 0.1f},
                      PushCase{"LungeR2", true, {"Fire2", "Fire2"}, AttackState::Attack_R2, 0.5f},
                      PushCase{"SlashR3", true, {"Fire2", "Fire2", "Fire2"}, AttackState::Attack_R3, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroCombatPushTest, NoAttackPushesOnlyWhileLanding) {
    pushes.clear();
    Run(10);
    EXPECT_TRUE(pushes.empty()) << "standing, the motor chooses its own speed";
    hero->transform().SetPosition({0, 1.5f, 0});
    ASSERT_GT(RunUntil(MainState::Landing), 0);
    Run(1);
    ASSERT_FALSE(pushes.empty());
    EXPECT_EQ(pushes.back(), 0.0f);
}

// V comes in the frame after the punch, so the sneak cuts into it. 40 frames (0.8 s) leave the
// clip time to fade, and the list is cleared after that, because pushes sent during the fade are
// allowed.
TEST_F(HeroCombatPushTest, AnAttackLeftInASneakEndsOnceItsClipHasFaded) {
    Press("Fire1");
    Press("V");
    ASSERT_EQ(anim->mainState, MainState::Sneak);
    Run(40);
    EXPECT_EQ(anim->attackState, AttackState::None);
    pushes.clear();
    Run(10);
    EXPECT_TRUE(pushes.empty()) << "the sneaking hero is no longer held to the punch's push";
}

// InterruptionName() uses these values as array indices, so the order here and the order of its
// names must stay the same.
enum class Interruption { Roll, RollDuringASlash, Landing, LandingDuringASlash, Balance };

class HeroCombatStanceTest : public HeroCombatRig, public ::testing::WithParamInterface<Interruption> {
protected:
    void Interrupt(Interruption what) {
        // The extra frame lets the main state react to the height. Without it the test's check
        // that he has left the stance would come too early.
        const auto drop = [this] { hero->transform().SetPosition({0, 1.5f, 0}), Run(1); };
        switch (what) {
            case Interruption::Roll: anim->DoEvade("S"); break;
            case Interruption::RollDuringASlash: Press("Fire1"), Run(5), anim->DoEvade("S"); break;
            case Interruption::Landing: drop(); break;
            case Interruption::LandingDuringASlash: Press("Fire2"), drop(); break;
            // Balance is entered and left again in here, which is why the test does not wait for
            // the stance to return in this case.
            case Interruption::Balance: anim->DoBalance(true), Run(20), anim->DoBalance(false); break;
        }
    }
};

TEST_P(HeroCombatStanceTest, TheStanceAfterAnInterruptionPlaysItsClips) {
    ListenToMelee();
    DrawSword();
    motor->canMove = false;
    Interrupt(GetParam());
    if (GetParam() != Interruption::Balance) {
        ASSERT_NE(anim->mainState, MainState::Combat);
        ASSERT_GT(RunUntil(MainState::Combat), 0);
    }
    RunUntilAttackEnds();
    // 40 frames (0.8 s) let the cross-fades finish, so that one clip should carry nearly all the
    // weight.
    Run(40);
    const engine::AnimationState* shown = Heaviest();
    ASSERT_NE(shown, nullptr) << "the bind pose";
    EXPECT_EQ(shown->name(), "sword_idle");
    EXPECT_GT(shown->weight, 0.99f);
    const float before = shown->time;
    Run(5);
    // Compared for inequality, so a clip that wrapped round to its start within the five frames
    // still counts as moving.
    EXPECT_NE(shown->time, before) << "a frozen clip";
}

// Gives each case its test name suffix. A new enumerator needs a name at the same position, or the
// index runs past the array.
std::string InterruptionName(const ::testing::TestParamInfo<Interruption>& info) {
    constexpr const char* kNames[] = {"Roll", "RollDuringASlash", "Landing", "LandingDuringASlash", "Balance"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Interruptions, HeroCombatStanceTest,
                         ::testing::Values(Interruption::Roll, Interruption::RollDuringASlash, Interruption::Landing,
                                           Interruption::LandingDuringASlash, Interruption::Balance),
                         InterruptionName);

}  // namespace
}  // namespace kurokumo::test
