// A sword combo plays the same at every frame rate: the same steps are taken from the same
// presses, and the attacks push the hero as far.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HeroCombatRig.h"

namespace kurokumo::test {
namespace {

class HeroCombatFrameRateTest : public HeroCombatRig, public ::testing::WithParamInterface<int> {
protected:
    // Runs `seconds` of game time at the test's frame rate.
    void RunFor(double seconds) {
        const double frame = 1.0 / GetParam();
        const long frames = std::lround(seconds * GetParam());
        for (long i = 0; i < frames; ++i) engine.Frame(frame);
    }
    // Taps "Fire1" in the next frame at the test's frame rate.
    void TapFire1() {
        Play(Timeline(R"({ "frame": 1, "buttons": { "Fire1": "tap" } })"));
        RunFor(1.0 / GetParam());
    }
};

TEST_P(HeroCombatFrameRateTest, ALeftComboTakesTheSameStepsAndTheSamePush) {
    ListenToMelee();
    DrawSword();
    const float startZ = hero->transform().position().z;
    // The presses come at the same game times at every rate: whole sixths of a second apart.
    TapFire1();
    Play(Timeline(AxesAt(1, 1.0f, 0.0f)));  // pressing on from then: the attacks set how fast
    RunFor(0.5 - 1.0 / GetParam());  // inside the second step's window
    TapFire1();
    RunFor(4.0 / 6.0 - 1.0 / GetParam());  // inside the third's
    TapFire1();
    EXPECT_EQ(anim->attackState, AttackState::Attack_L3);
    RunFor(2.0 / 6.0 - 1.0 / GetParam());  // 1.5 s after the first press, the third step on
    const float pushed = hero->transform().position().z - startZ;
    for (int frame = 0; frame < 2 * GetParam() && anim->attackState != AttackState::None; ++frame) {
        RunFor(1.0 / GetParam());
    }
    EXPECT_EQ(anim->attackState, AttackState::None);
    EXPECT_EQ(melee, (std::vector<std::string>{"Atk_L1", "Atk_L2", "Atk_L3", "None"}));
    // 2.64 m at 120 and 144 fps; a frame's share of a physics step apart at the slower rates.
    EXPECT_NEAR(pushed, 2.64f, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Rates, HeroCombatFrameRateTest, ::testing::Values(30, 60, 90, 120, 144));

}  // namespace
}  // namespace kurokumo::test
