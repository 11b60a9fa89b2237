#pragma once
// The game scene at a bare level (5) emptied of its own ninjas, so a fight test places the ones
// it wants in front of the real hero; the level's progress record is the suite's own.
#include <string>

#include "enemies/EnemyNinja.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempDirectory.h"
#include "integration/GamePlayLevel.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::test {

class FightLevel : public GamePlayLevel {
protected:
    // In a scratch folder, never the player's.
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

}  // namespace kurokumo::test
