// The game scene played through its real components: the lava ends the level at once, pause
// stops game time, physics, clips and timed sequences while the music plays on, the goal wins
// the level and its next button starts the next one, and the first level opens on its intro.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GamePlayLevel.h"
#include "OwnDataDirectory.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace kurokumo::test {
namespace {

std::map<std::string, float> ClipTimes(engine::GameObject& hero) {
    std::map<std::string, float> times;
    for (const auto& clip : hero.GetComponent<engine::ClipPlayer>()->states()) {
        if (clip->enabled) times[clip->name()] = clip->time;
    }
    return times;
}

TEST_F(GamePlayLevel, WalkingIntoTheLavaLosesTheLevelAtOnce) {
    Start(5, 5);
    HoldUntilTheFlowChanges("D", "Horizontal", 300);
    EXPECT_EQ(manager->state(), GameFlow::GameOver);
    EXPECT_TRUE(manager->GameOver->activeSelf());
    EXPECT_FLOAT_EQ(hero->GetComponent<Player>()->health, 100.0f);
    EXPECT_TRUE(engine.Service<engine::AudioSystem>().paused());
}

TEST_F(GamePlayLevel, PauseFreezesTheGameWhileTheMusicPlaysOn) {
    Start(5, 5);
    Play(R"({ "steps": [ { "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1 } },
                         { "frame": 60, "keys": { "Escape": "tap" } },
                         { "frame": 400, "keys": { "Escape": "tap" } } ] })");
    Run(60);
    ASSERT_EQ(manager->state(), GameFlow::Paused);
    const engine::Vec3 where = hero->transform().position();
    const auto clips = ClipTimes(*hero);
    const double gameTime = engine.gameTime();
    auto* music = engine.scene().FindWithTag("BackgroundMusic")->GetComponent<engine::AudioSource>();
    Run(300);  // 6 s: the fire would have shown its flames by now
    EXPECT_EQ(hero->transform().position(), where);
    EXPECT_EQ(ClipTimes(*hero), clips);
    EXPECT_EQ(engine.gameTime(), gameTime);
    EXPECT_FALSE(engine.scene().Find("Flames"));  // still hidden: its fire's wait stood still
    EXPECT_FALSE(engine.Service<engine::AudioSystem>().paused());
    EXPECT_TRUE(music->isPlaying());
    Run(40);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    Run(20);
    EXPECT_NE(hero->transform().position(), where);
}

TEST_F(GamePlayLevel, TheGoalWinsTheLevelAndNextStartsTheFollowingOne) {
    Start(5, 5);
    HoldUntilTheFlowChanges("W", "Vertical", 600);
    ASSERT_EQ(manager->state(), GameFlow::LevelComplete);
    EXPECT_EQ(persistence::Preferences::Instance().LevelUnlock(), 6);
    EXPECT_TRUE(manager->btnNext->activeSelf());
    const engine::Ref<GameManager> finished = manager;
    manager->btn_Next();
    Run(2);
    EXPECT_EQ(engine.scenes().activeName(), "GamePlay");
    EXPECT_EQ(persistence::Preferences::Instance().Level(), 6);
    EXPECT_FALSE(finished);
    ASSERT_TRUE(GameManager::instance);
    EXPECT_EQ(GameManager::instance->state(), GameFlow::Playing);
}

TEST_F(GamePlayLevel, TheFirstLevelOpensOnItsIntroUntilSkipped) {
    Start(1, 1);
    Run(60);
    EXPECT_EQ(manager->state(), GameFlow::Intro);
    EXPECT_TRUE(manager->skipButton->activeSelf());
    EXPECT_FALSE(manager->mainCamera->activeSelf());
    EXPECT_TRUE(manager->videoButton->activeSelf());
    manager->skipAnim();
    Run(1);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    EXPECT_TRUE(manager->mainCamera->activeSelf());
    EXPECT_FALSE(manager->skipButton->activeSelf());
}

}  // namespace
}  // namespace kurokumo::test
