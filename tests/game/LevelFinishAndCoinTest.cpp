// The finish trigger, the coins and the game-over volume: what they store, whom they answer.
#include <gtest/gtest.h>

#include <string>

#include "LevelScriptWorld.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "game/CallTrigger.h"
#include "game/GetCoin.h"
#include "game/LevelFinishCheck.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::test {
namespace {

// Places trigger volumes for the finish, a coin and the game over, and checks what a touch by the
// hero stores or stops. A stranger in the same kind of volume must change nothing. Progress is
// stored before the level is built, and results are read both from the live record and from a
// fresh store on the same directory, which shows that they were written at once.
struct FinishCase {
    const char* name;
    int level;
    int levelUnlock;
    int unlockAfter;
};

class FinishTest : public LevelScriptWorld, public ::testing::WithParamInterface<FinishCase> {
protected:
    // The panels begin opposite to how they should end, completion off and gameplay on, so both
    // switches can be seen.
    LevelFinishCheck& Finish() {
        engine::GameObject& volume = VolumeOnHero("Finish");
        auto& finish = volume.AddComponent<LevelFinishCheck>();
        finish.preferences = &progress;
        finish.LevelCompPanel = &engine.scene().CreateObject("LevelCompPanel");
        finish.LevelCompPanel->SetActive(false);
        finish.gameplayPanel = &engine.scene().CreateObject("GamePlayPanel");
        return finish;
    }
};

TEST_P(FinishTest, UnlocksTheNextLevelOnlyUpToSixAndOnlyOnce) {
    StoreProgress(GetParam().level, GetParam().levelUnlock);
    BuildLevel();
    Run(1);
    // Capturing starts before the volume is made, as the touch comes in the frames right after it.
    engine::Log::Capture log;
    LevelFinishCheck& finish = Finish();
    Run(2);
    EXPECT_TRUE(log.Contains("LevelCompleted"));
    EXPECT_EQ(progress.LevelUnlock(), GetParam().unlockAfter);
    EXPECT_EQ(engine::PreferenceStore(directory.path()).GetInt("levelUnlock", 1), GetParam().unlockAfter);
    // Set to 1 by a finish on any of the levels in the table, not just level 1.
    EXPECT_EQ(store.GetInt("swordunlocklvl1"), 1);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_FALSE(engine.Service<engine::AudioSystem>().paused());  // the music plays on
    EXPECT_TRUE(Shown(finish.LevelCompPanel));
    EXPECT_FALSE(Shown(finish.gameplayPanel));
    // A second touch of the same finish raises nothing more.
    finish.OnTriggerEnter(*hero->GetComponent<engine::CapsuleCollider>());
    // The handler ran a second time, as the second message shows, yet the unlock did not move.
    EXPECT_EQ(log.Count("LevelCompleted"), 2);
    EXPECT_EQ(progress.LevelUnlock(), GetParam().unlockAfter);
}

// Level 5 at the top opens 6, but 6 opens nothing. The manager's levelComplete goes further and
// opens 8 after 7. Level 2 with 4 open leaves the 4.
INSTANTIATE_TEST_SUITE_P(Levels, FinishTest,
                         ::testing::Values(FinishCase{"FiveAtTheTopOpensSix", 5, 5, 6},
                                           FinishCase{"SixAtTheTopOpensNothing", 6, 6, 6},
                                           FinishCase{"OneAtTheTopOpensTwo", 1, 1, 2},
                                           FinishCase{"TwoReplayedWithFourOpen", 2, 4, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelScriptWorld, TheFinishIgnoresAnythingButTheHero) {
    BuildLevel();
    VolumeAt("Finish", {5, 1, 5}).AddComponent<LevelFinishCheck>().preferences = &progress;
    Stranger({5, 1, 5});
    Run(5);
    // A finish that answered the stranger would have stopped time.
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(progress.LevelUnlock(), 4);
}

TEST_F(LevelScriptWorld, ACoinIsStoredAtOnceAndKeptWhenTheLevelIsLost) {
    progress.SetScore(300);
    BuildLevel();
    Run(1);
    engine::GameObject& coin = VolumeOnHero("Coin");
    auto& value = coin.AddComponent<GetCoin>();
    value.preferences = &progress;
    value.coins = 150;
    // The coin destroys itself on pickup, so it is watched through a Ref and not through the
    // reference above.
    const engine::Ref<engine::GameObject> picked = &coin;
    engine::Log::Capture log;
    Run(2);
    EXPECT_FALSE(picked);
    EXPECT_EQ(log.Count("getcoin"), 1);
    // 300 + 150 = 450, added once although the hero stays in place for two frames.
    EXPECT_EQ(progress.Score(), 450);
    player->health = 0.0f;  // the level is lost after the pickup
    RunSeconds(0.5);
    ASSERT_EQ(manager->state(), GameFlow::GameOver);
    // Read from disk after the loss, so losing the level does not take the coins back.
    EXPECT_EQ(engine::PreferenceStore(directory.path()).GetInt("score"), 450);
}

TEST_F(LevelScriptWorld, ACoinIgnoresAnythingButTheHero) {
    BuildLevel();
    engine::GameObject& coin = VolumeAt("Coin", {5, 1, 5}, engine::Vec3(1.0f));
    coin.AddComponent<GetCoin>().preferences = &progress;
    Stranger({5, 1, 5});
    Run(5);
    EXPECT_EQ(progress.Score(), 0);
    EXPECT_TRUE(coin.activeSelf());
}

TEST_F(LevelScriptWorld, TheGameOverVolumeLosesTheLevelForTheHeroOnly) {
    BuildLevel();
    Run(1);
    VolumeAt("Pit", {5, 1, 5}).AddComponent<CallTrigger>();
    Stranger({5, 1, 5});
    Run(5);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    // The hero was away from the volume until now, so the frames before this tested the stranger
    // alone.
    hero->transform().SetPosition({5, 0.5f, 5});
    Run(2);
    EXPECT_EQ(manager->state(), GameFlow::GameOver);
}

}  // namespace
}  // namespace kurokumo::test
