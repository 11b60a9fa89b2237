// A player's whole loop by clicks and keys: the main menu, a sword, level 1 after its story,
// walking its path for the coins, back to the menu; and after a restart of the game the coins are counted and the level
// panel still offers level 2.
#include <gtest/gtest.h>

#include <cstdint>

#include "MenuWorld.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::testing {
namespace {

// The route of level 1's winning replay, after the story it taps through (the clicks here do
// that), played at the replay's frame time from the same moment of the level: its ferry keeps
// time from the level's start.
void WalkLevelOne(MenuWorld& world, double levelStarted) {
    engine::TimelineParse parsed =
        engine::LoadTimeline(KUROKUMO_SOURCE_DIR "/tests/integration/fixtures/level1-win.json");
    ASSERT_EQ(parsed.error, "");
    std::erase_if(parsed.steps, [](const engine::TimelineStep& step) { return !step.touches.empty(); });
    ASSERT_FALSE(parsed.steps.empty());
    const std::int64_t first = parsed.steps.front().frame;
    for (engine::TimelineStep& step : parsed.steps) step.frame -= first - 1;
    constexpr double replayFrame = 0.02;  // s, the rate the replay was made for
    while (world.engine.time().time - levelStarted < (static_cast<double>(first) - 1) * replayFrame - 1e-3) {
        world.engine.Frame(replayFrame);
    }
    world.engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
    for (int frame = 0; frame < 4000 && GameManager::instance->state() == GameFlow::Playing; ++frame) {
        world.engine.Frame(replayFrame);
    }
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
        const double levelStarted = world.engine.time().time;
        world.Frames(2);
        ASSERT_EQ(world.active(), "GamePlay");
        ASSERT_TRUE(GameManager::instance);
        EXPECT_EQ(GameManager::instance->state(), GameFlow::Intro);
        // The story covers the game: the skip button under it takes no click until it has been read.
        ASSERT_TRUE(world.Shown("StoryScreen"));
        world.Click("GameHud/SkipButton");
        EXPECT_EQ(GameManager::instance->state(), GameFlow::Intro);
        for (int press = 0; press < 10 && world.Shown("StoryScreen"); ++press) {
            world.Frames(31);  // the next button is back half a second after each press
            world.Click("StoryScreen/Next");
        }
        world.Click("GameHud/SkipButton");
        EXPECT_EQ(GameManager::instance->state(), GameFlow::Playing);

        WalkLevelOne(world, levelStarted);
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
