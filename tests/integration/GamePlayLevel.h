#pragma once
// The game scene loaded from the game's content at a chosen level, one physics step a frame. The
// progress record of this test process lives in a directory of its own, never the player's.
#include <string>

#include "PracticeLevel.h"
#include "game/GameManager.h"
#include "game/Player.h"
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

    GameManager* manager = nullptr;
};

}  // namespace kurokumo::test
