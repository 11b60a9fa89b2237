// A player's whole loop by clicks and keys: the main menu, a sword, level 1, walking its path for
// the coins, back to the menu; and after a restart of the game the coins are counted and the level
// panel still offers level 2.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "engine/ui/Text.h"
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

TEST(FullLoop, FromTheMenuThroughLevelOneAndBackWithItsCoinsAndLevelTwoAfterARestart) {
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
    const int coins = restarted.progress().Score();
    EXPECT_GT(coins, 0) << "level 1's coins were picked up and counted";
    restarted.Load("LevelSelection");
    EXPECT_EQ(restarted.Get<engine::Text>("SelectionCanvas/SwordPanel/Coins").text, std::to_string(coins));
    restarted.Click("SelectionCanvas/SwordPanel/Play");
    EXPECT_TRUE(restarted.Get<engine::Button>("SelectionCanvas/LevelPanel/Level2").interactable);
    EXPECT_FALSE(restarted.Get<engine::Button>("SelectionCanvas/LevelPanel/Level3").interactable);
}

}  // namespace
}  // namespace kurokumo::testing
