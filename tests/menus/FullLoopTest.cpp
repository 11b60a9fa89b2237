// A player's whole loop by clicks and keys: the main menu, a sword, level 1, walking to its goal,
// back to the menu; and after a restart of the game the level panel still offers level 2.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "game/GameManager.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::testing {
namespace {

void HoldForward(MenuWorld& world) {
    engine::TimelineParse parsed = engine::ParseTimeline(
        R"({"steps": [{"frame": 1, "keys": {"W": "down"}, "axes": {"Vertical": 1}}]})", "forward.json");
    ASSERT_EQ(parsed.error, "");
    world.engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
}

TEST(FullLoop, FromTheMenuThroughLevelOneAndBackWithLevelTwoOpenAfterARestart) {
    engine::testing::TempDirectory data;
    {
        MenuWorld world(data.path());
        world.Load("MainMenu");
        world.Click("MenuCanvas/MainMenu/Play");
        world.Frames(1);
        ASSERT_EQ(world.active(), "LevelSelection");
        world.Click("SelectionCanvas/SwordPanel/Play");
        world.Click("SelectionCanvas/LevelPanel/Level1");
        world.Frames(2);
        ASSERT_EQ(world.active(), "GamePlay");
        ASSERT_TRUE(GameManager::instance);
        EXPECT_EQ(GameManager::instance->state(), GameFlow::Intro);
        world.Click("GameHud/SkipButton");
        EXPECT_EQ(GameManager::instance->state(), GameFlow::Playing);

        HoldForward(world);
        for (int frame = 0; frame < 900 && GameManager::instance->state() == GameFlow::Playing; ++frame) world.Frames(1);
        ASSERT_EQ(GameManager::instance->state(), GameFlow::LevelComplete);
        EXPECT_EQ(world.Reopened().GetInt(persistence::keys::kLevelUnlock.name), 2) << "stored at once";
        // Level complete shows an interstitial first (the main menu's bridge came along); it can be
        // closed once its countdown has run.
        ASSERT_TRUE(world.Shown("AdInterstitial"));
        world.Frames(200);
        world.Click("AdInterstitial/Shade/Card/Close");
        EXPECT_EQ(world.Find("AdInterstitial"), nullptr);
        world.Click("LevelCompletePanel/Panel/MainMenu");
        world.Frames(1);
        EXPECT_EQ(world.active(), "MainMenu");
    }
    MenuWorld restarted(data.path());
    EXPECT_EQ(restarted.progress().LevelUnlock(), 2);
    EXPECT_EQ(restarted.progress().SwordSelected(), 1);
    restarted.Load("LevelSelection");
    restarted.Click("SelectionCanvas/SwordPanel/Play");
    EXPECT_TRUE(restarted.Get<engine::Button>("SelectionCanvas/LevelPanel/Level2").interactable);
    EXPECT_FALSE(restarted.Get<engine::Button>("SelectionCanvas/LevelPanel/Level3").interactable);
}

}  // namespace
}  // namespace kurokumo::testing
