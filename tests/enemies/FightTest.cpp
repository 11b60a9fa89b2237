// Whole fights in the game scene, played through the real hero and his input: with the sword he
// cuts down two ninjas at every difficulty, and two ninjas left alone with an idle hero kill him,
// after which the game manager ends the level.
#include <algorithm>
#include <string>
#include <vector>

#include "FightLevel.h"
#include "enemies/NewNinja.h"
#include "enemies/NinjaAI.h"
#include "engine/ui/Slider.h"
#include "hero/HeroAnim.h"

namespace kurokumo::test {
namespace {

using Fight = FightLevel;

class SwordFight : public Fight, public ::testing::WithParamInterface<int> {};

TEST_P(SwordFight, TheHeroCutsDownTwoNinjas) {
    StartAlone(GetParam());
    const engine::Ref<NinjaAI> left = Face<NinjaAI>("NinjaEnemy", 1.5f, -0.45f);
    const engine::Ref<NinjaAI> right = Face<NinjaAI>("NinjaEnemy", 1.5f, 0.45f);
    // The sword drawn, then the right combo over and over, a press every 0.54 s.
    std::string steps = R"({ "frame": 1, "keys": { "C": "tap" } })";
    for (int frame = 60; frame < 1500; frame += 27) {
        steps += R"(, { "frame": )" + std::to_string(frame) + R"(, "buttons": { "Fire2": "tap" } })";
    }
    Play(R"({ "steps": [)" + steps + "] }");
    for (int frame = 0; frame < 1500 && (left || right) && manager->state() == GameFlow::Playing; ++frame) Run(1);
    EXPECT_FALSE(left) << "left ninja at " << (left ? left->health : 0.0f);
    EXPECT_FALSE(right) << "right ninja at " << (right ? right->health : 0.0f);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    EXPECT_GT(health().health, 0.1f);
    EXPECT_LT(health().health, health().playerLife->maxValue) << "the ninjas fought back";
}

INSTANTIATE_TEST_SUITE_P(Difficulties, SwordFight, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Difficulty" + std::to_string(info.param); });

TEST_F(Fight, NinjasKillAnIdleHeroAndTheGameIsOver) {
    StartAlone(3);
    Face<NewNinja>("NewNinjaEnemy", 4.0f, -1.0f);
    Face<NewNinja>("NewNinjaEnemy", 4.0f, 1.0f);
    float lowest = health().health;
    for (int frame = 0; frame < 4000 && manager->state() == GameFlow::Playing; ++frame) {
        Run(1);
        lowest = std::min(lowest, health().health);
    }
    EXPECT_EQ(manager->state(), GameFlow::GameOver);
    EXPECT_LE(lowest, 0.1f);
    EXPECT_TRUE(manager->GameOver->activeSelf());
}

}  // namespace
}  // namespace kurokumo::test
