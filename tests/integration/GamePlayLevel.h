#pragma once
// The game scene loaded from the game's content at a chosen level, one physics step a frame. The
// progress record of this test process lives in a directory of its own, never the player's.
#include <string>

#include "PracticeLevel.h"
#include "engine/ui/Button.h"
#include "game/GameManager.h"
#include "game/Player.h"
#include "game/Story.h"
#include "persistence/Preferences.h"

namespace kurokumo::test {

class GamePlayLevel : public PracticeLevel {
protected:
    void SetUp() override {}

    void Start(int level, int levelUnlock) {
        persistence::Preferences::Instance().SetLevel(level);
        persistence::Preferences::Instance().SetLevelUnlock(levelUnlock);
        ASSERT_EQ(engine.scenes().LoadNow("GamePlay").value_or(""), "");
        hero = engine.scene().FindWithTag("Player");
        ASSERT_NE(hero, nullptr);
        manager = GameManager::instance.get();
        ASSERT_NE(manager, nullptr);
        Run(1);
    }

    // Holds a direction key and its axis until the level is no longer in play, at most `frames`.
    void HoldUntilTheFlowChanges(const std::string& key, const std::string& axis, int frames) {
        Play(R"({ "steps": [ { "frame": 1, "keys": { ")" + key + R"(": "down" }, "axes": { ")" + axis + R"(": 1 } } ] })");
        for (int frame = 0; frame < frames && manager->state() == GameFlow::Playing; ++frame) Run(1);
    }

    // An object of the scene by its path, shown or not.
    engine::GameObject& Object(const std::string& path) {
        for (engine::GameObject* root : engine.scene().roots()) {
            if (path == root->name()) return *root;
            if (!path.starts_with(root->name() + "/")) continue;
            if (engine::Transform* child = root->transform().Find(path.substr(root->name().size() + 1))) {
                return child->gameObject();
            }
        }
        ADD_FAILURE() << "no object " << path;
        return *engine.scene().roots().front();
    }

    void RunSeconds(double seconds) { Run(static_cast<int>(seconds / kFrame + 0.5)); }

    // Presses the story's next button each time it is back, until the story screen is gone (at
    // most ten times); the number of presses.
    int ReadTheStory() {
        int presses = 0;
        engine::GameObject& screen = Object("StoryScreen");
        engine::GameObject& next = Object("StoryScreen/Next");
        for (; presses < 10 && screen.activeSelf(); ++presses) {
            RunSeconds(Story::kButtonDelay + 0.04);
            EXPECT_TRUE(next.activeInHierarchy()) << "press " << presses;
            next.GetComponent<engine::Button>()->Click();
            Run(1);
        }
        return presses;
    }

    GameManager* manager = nullptr;
};

}  // namespace kurokumo::test
