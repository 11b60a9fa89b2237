// The punch, kick and sword chains step by step through their timing windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroCombatRig.h"

namespace kurokumo::test {
namespace {

// Plays whole attack chains through button presses and checks the attack state, the clip and the
// melee event after each. One parameterised test walks a table of steps, pressing once too early
// and once just inside each window, then tests the last step and the restart of the chain. The
// remaining tests cover the right button breaking into a left sword chain, and a new attack
// pressed as soon as the previous one is over. Sword cases must draw the sword first, since the
// same buttons punch and kick without it.
struct Step {
    AttackState state;
    const char* clip;
    const char* announced;  // on the melee event; empty: nothing
    // The loop reads the window of the step being left, so the last step's value is never used and
    // stands at 0.
    float window;           // s into this step's clip before the next step may follow
};

struct ChainCase {
    const char* name;
    bool sword;
    const char* button;
    std::vector<Step> steps;
    // Equal to the last step's own state when the press is ignored. The punches name their first
    // state instead, because they alone go round.
    AttackState pressDuringLast;  // what a press does in the last step's window
};

class HeroCombatChainTest : public HeroCombatRig, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(HeroCombatChainTest, EachStepWaitsForItsWindow) {
    const ChainCase& chain = GetParam();
    ListenToMelee();
    if (chain.sword) DrawSword();
    const std::vector<Step>& steps = chain.steps;

    Press(chain.button);
    ASSERT_EQ(anim->attackState, steps[0].state);
    EXPECT_TRUE(clips->IsPlaying(steps[0].clip));
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const Step& current = steps[i - 1];
        // For a window of 0.4 s the early press comes at about 0.3 s and the good one at about
        // 0.42 s. The early one must not be remembered, or the chain would move on without the
        // second press.
        RunUntilClipTime(current.clip, current.window - 0.1f);
        // The state alone would not show a repeated announcement of the current step, so the
        // number of events is compared too.
        const std::size_t heard = melee.size();
        Press(chain.button);
        EXPECT_EQ(anim->attackState, current.state) << "a press before the window is lost";
        EXPECT_EQ(melee.size(), heard);
        RunUntilClipTime(current.clip, current.window + 0.02f);
        Press(chain.button);
        ASSERT_EQ(anim->attackState, steps[i].state) << "step " << i + 1;
        EXPECT_LT(Clip(steps[i].clip).time, 0.05f) << "a step plays from its start";
        // Unarmed steps have an empty text and skip this check.
        if (*steps[i].announced) {
            EXPECT_EQ(melee.back(), steps[i].announced);
        }
    }

    const Step& last = steps.back();
    RunUntilClipTime(last.clip, 0.6f);
    Press(chain.button);
    EXPECT_EQ(anim->attackState, chain.pressDuringLast);
    // A chain that goes round is already back in its first step here, so the checks on the end of
    // the last clip do not apply to it.
    if (chain.pressDuringLast != last.state) return;  // the chain goes round

    RunUntilAttackEnds();
    EXPECT_GT(Clip(last.clip).time, Clip(last.clip).length() - 0.13f) << "the attack lasts its clip";
    if (chain.sword) {
        EXPECT_EQ(melee.back(), "None");
    }
    Press(chain.button);
    EXPECT_EQ(anim->attackState, steps[0].state) << "after the end the chain starts over";
}

INSTANTIATE_TEST_SUITE_P(
    Chains, HeroCombatChainTest,
    ::testing::Values(
        ChainCase{"Punches", false, "Fire1",
                  {{AttackState::Unarmed_L1, "unarmed_punch1", "", 0.4f}, {AttackState::Unarmed_L2, "unarmed_punch2", "", 0}},
                  AttackState::Unarmed_L1},
        ChainCase{"Kicks", false, "Fire2",
                  {{AttackState::Unarmed_R1, "unarmed_kick1", "", 0.4f}, {AttackState::Unarmed_R2, "unarmed_kick2", "", 0}},
                  AttackState::Unarmed_R2},
        ChainCase{"SwordLeft", true, "Fire1",
                  {{AttackState::Attack_L1, "sword_slash1", "Atk_L1", 0.4f},
                   {AttackState::Attack_L2, "sword_slash2", "Atk_L2", 0.5f},
                   {AttackState::Attack_L3, "sword_slash2.5", "Atk_L3", 0}},
                  AttackState::Attack_L3},
        ChainCase{"SwordRight", true, "Fire2",
                  {{AttackState::Attack_R1, "sword_slash3", "Atk_R1", 0.4f},
                   {AttackState::Attack_R2, "sword_slash4", "Atk_R2", 0.5f},
                   {AttackState::Attack_R3, "sword_slash5", "Atk_R3", 0}},
                  AttackState::Attack_R3}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is how many left steps are reached before the cut.
class HeroCombatCutTest : public HeroCombatRig, public ::testing::WithParamInterface<int> {};

TEST_P(HeroCombatCutTest, Fire2CutsIntoAnyLeftStep) {
    ListenToMelee();
    DrawSword();
    const char* left[] = {"sword_slash1", "sword_slash2", "sword_slash2.5"};
    const float windows[] = {0.4f, 0.5f};
    Press("Fire1");
    // Presses once less than the parameter, as the first step is already running: for 3 it waits
    // for 0.42 s of the first clip and 0.52 s of the second, which ends in the third slash.
    for (int step = 1; step < GetParam(); ++step) {
        RunUntilClipTime(left[step - 1], windows[step - 1] + 0.02f);
        Press("Fire1");
    }
    // The cast relies on the three left sword attacks being the first enumerators, with values 0
    // to 2.
    ASSERT_EQ(anim->attackState, static_cast<AttackState>(GetParam() - 1));  // Attack_L1..L3
    // A few frames are far less than the 0.4 s a left step would need, so the cut does not wait
    // for a window.
    Run(3);
    Press("Fire2");
    EXPECT_EQ(anim->attackState, AttackState::Attack_R1);
    EXPECT_EQ(melee.back(), "Atk_R1");
    EXPECT_TRUE(clips->IsPlaying("sword_slash3"));
}

INSTANTIATE_TEST_SUITE_P(LeftStep, HeroCombatCutTest, ::testing::Values(1, 2, 3));

using HeroCombatRestartTest = HeroCombatRig;

TEST_F(HeroCombatRestartTest, AnAttackPressedJustAfterTheLastEndsPlaysWhole) {
    // The last clip is still held at its end while the stance fades in.
    ListenToMelee();
    DrawSword();
    Press("Fire1");
    RunUntilAttackEnds();
    Press("Fire1");
    // If the new attack took its progress from the clip still held at its end, it would be over
    // within these ten frames and the state would have changed.
    Run(10);
    EXPECT_EQ(anim->attackState, AttackState::Attack_L1);
    EXPECT_EQ(melee.back(), "Atk_L1");
    // Cuts into the running left slash, then repeats the check for the right chain.
    Press("Fire2");
    RunUntilAttackEnds();
    Press("Fire2");
    Run(10);
    EXPECT_EQ(anim->attackState, AttackState::Attack_R1);
}

TEST_F(HeroCombatRestartTest, APunchPressedJustAfterTheLastEndsPlaysWhole) {
    Press("Fire1");
    RunUntilAttackEnds();
    Press("Fire1");
    Run(10);
    EXPECT_EQ(anim->attackState, AttackState::Unarmed_L1);
}

}  // namespace
}  // namespace kurokumo::test
