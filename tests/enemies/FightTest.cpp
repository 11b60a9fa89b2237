// Whole fights in the game scene, played through the real hero and his input: with the sword he
// cuts down two ninjas at every difficulty, and two ninjas left alone with an idle hero kill him,
// after which the game manager ends the level.
#include <algorithm>
#include <string>
#include <vector>

#include "enemies/NewNinja.h"
#include "enemies/NinjaAI.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempDirectory.h"
#include "engine/ui/Slider.h"
#include "hero/HeroAnim.h"
#include "integration/GamePlayLevel.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::test {
namespace {

class Fight : public GamePlayLevel {
protected:
    // The level's progress record is one of the suite's own, in a scratch folder, never the player's.
    static void SetUpTestSuite() {
        static engine::testing::TempDirectory directory;
        static engine::PreferenceStore store{directory.path()};
        static persistence::Preferences progress{store};
        persistence::Preferences::Replace(&progress);
    }
    static void TearDownTestSuite() { persistence::Preferences::Replace(nullptr); }

    // The level with no ninja but those the test places.
    void StartAlone(int difficulty) {
        persistence::Preferences::Instance().store().SetInt(persistence::keys::kDifficultyForPlayer.name, difficulty);
        Start(5, 5);
        for (engine::GameObject* ninja : engine.scene().FindGameObjectsWithTag("NinjaAI")) {
            if (ninja->GetComponent<EnemyNinja>()) engine.scene().Destroy(*ninja);
        }
        Run(30);  // the opening landing
    }

    // A ninja of `prefab` `ahead` m in front of the hero and `aside` m to his right, facing him.
    template <class Kind>
    engine::Ref<Kind> Face(const char* prefab, float ahead, float aside) {
        const engine::Transform& t = hero->transform();
        const engine::Vec3 at = t.position() + t.forward() * ahead + t.right() * aside;
        const engine::Template* source = engine.Service<engine::Resources>().Load(prefab);
        EXPECT_NE(source, nullptr);
        engine::GameObject& ninja = engine.scene().Instantiate(*source, at, engine::LookRotation(-t.forward()));
        return ninja.GetComponent<Kind>();
    }

    Player& health() { return *hero->GetComponent<Player>(); }
};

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
