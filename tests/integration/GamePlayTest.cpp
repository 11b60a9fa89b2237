// The game scene played through its real components: a deadly surface ends the level at once,
// pause stops game time, physics, clips and timed sequences while the music plays on, the last
// target gone wins the level and its next button starts the next one; level 1 opens on its story,
// and levels 1 to 3 on a camera flight over their own ground.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "GamePlayLevel.h"
#include "OwnDataDirectory.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/Fire.h"
#include "game/LevelManager.h"

namespace kurokumo::test {
namespace {

std::map<std::string, float> ClipTimes(engine::GameObject& hero) {
    std::map<std::string, float> times;
    for (const auto& clip : hero.GetComponent<engine::ClipPlayer>()->states()) {
        if (clip->enabled) times[clip->name()] = clip->time;
    }
    return times;
}

// A slab of lava `ahead` m in front of the hero, across his path.
void PlaceLava(engine::Scene& scene, const engine::GameObject& hero, float ahead) {
    engine::GameObject& lava = scene.CreateObject("Lava");
    lava.SetTag("gameover");
    lava.transform().SetPosition(hero.transform().position() + hero.transform().forward() * ahead);
    lava.transform().SetRotation(hero.transform().rotation());
    lava.AddComponent<engine::BoxCollider>().size = {6.0f, 0.1f, 1.0f};
}

TEST_F(GamePlayLevel, WalkingIntoLavaLosesTheLevelAtOnce) {
    Start(5, 5);
    PlaceLava(engine.scene(), *hero, 2.0f);
    HoldUntilTheFlowChanges("W", "Vertical", 300);
    EXPECT_EQ(manager->state(), GameFlow::GameOver);
    EXPECT_TRUE(manager->GameOver->activeSelf());
    EXPECT_FLOAT_EQ(hero->GetComponent<Player>()->health, 100.0f);
    EXPECT_TRUE(engine.Service<engine::AudioSystem>().paused());
}

TEST_F(GamePlayLevel, PauseFreezesTheGameWhileTheMusicPlaysOn) {
    Start(5, 5);
    engine::GameObject& flames = engine.scene().CreateObject("Flames");
    flames.SetActive(false);
    engine.scene().CreateObject("FireStarter").AddComponent<Fire>().objectToSetActive = &flames;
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

TEST_F(GamePlayLevel, TheLastTargetGoneWinsTheLevelAndNextStartsTheFollowingOne) {
    Start(5, 5);
    auto* levels = engine.scene().FindObjectOfType<LevelManager>();
    ASSERT_NE(levels, nullptr);
    for (const auto& target : levels->levelStuffs.at(4).transforms) {
        if (target) engine.scene().Destroy(target->gameObject());
    }
    Run(75);  // the first end test, 1 s after the start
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

TEST_F(GamePlayLevel, TheFirstLevelOpensOnItsStoryThenItsIntroUntilSkipped) {
    Start(1, 1);
    Run(60);
    ASSERT_TRUE(Object("StoryScreen").activeSelf());
    EXPECT_EQ(manager->state(), GameFlow::Intro);
    auto* music = engine.scene().FindWithTag("BackgroundMusic")->GetComponent<engine::AudioSource>();
    auto* flight = Object("IntroCamera").GetComponent<engine::ClipPlayer>();
    EXPECT_FALSE(music->enabled()) << "the level's sound waits for the story";
    EXPECT_FALSE(flight->enabled()) << "so does the intro camera";

    EXPECT_EQ(ReadTheStory(), 4);
    EXPECT_EQ(manager->state(), GameFlow::Intro);
    EXPECT_TRUE(music->enabled());
    EXPECT_TRUE(flight->enabled() && flight->IsPlaying("Level1Intro"));
    EXPECT_TRUE(manager->skipButton->activeSelf());
    EXPECT_FALSE(manager->mainCamera->activeSelf());
    EXPECT_TRUE(manager->videoButton->activeSelf());
    manager->skipButton->GetComponent<engine::Button>()->Click();
    Run(1);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    EXPECT_TRUE(manager->mainCamera->activeSelf());
    EXPECT_FALSE(manager->skipButton->activeSelf());
}

TEST_F(GamePlayLevel, WithoutASkipTheFirstLevelsIntroEndsWithItsCameraFlight) {
    Start(1, 1);
    ReadTheStory();
    const float flight = (*Object("IntroCamera").GetComponent<engine::ClipPlayer>())["Level1Intro"]->length();
    RunSeconds(flight - 0.1);
    EXPECT_EQ(manager->state(), GameFlow::Intro);
    RunSeconds(0.2);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
}

class IntroFlightTest : public GamePlayLevel, public ::testing::WithParamInterface<int> {};

engine::Vec3 LevelOrigin(int level) {
    std::ifstream file(KUROKUMO_SOURCE_DIR "/content/levels/level" + std::to_string(level) + ".json");
    const nlohmann::json origin = nlohmann::json::parse(file).at("origin");
    return {origin[0].get<float>(), origin[1].get<float>(), origin[2].get<float>()};
}

// Where the intro camera looks, on the ground plane: through the middle of its view.
std::optional<engine::Vec3> LookedAt(const engine::Transform& lens) {
    const engine::Vec3 from = lens.position();
    const engine::Vec3 along = lens.forward();
    if (along.y > -0.05f) return std::nullopt;
    return from + along * (-from.y / along.y);
}

TEST_P(IntroFlightTest, TheIntroCameraFliesOverItsOwnLevel) {
    const int level = GetParam();
    Start(level, level);
    if (level == 1) ReadTheStory();
    engine::GameObject* rig = &Object("IntroCamera");
    ASSERT_TRUE(rig->activeSelf());
    EXPECT_FALSE(manager->mainCamera->activeSelf());
    const engine::Transform* lens = rig->transform().Find("Lens");
    ASSERT_NE(lens, nullptr);
    ASSERT_NE(lens->gameObject().GetComponent<engine::Camera>(), nullptr);
    const engine::Vec3 origin = LevelOrigin(level);
    const float length = (*rig->GetComponent<engine::ClipPlayer>())["Level" + std::to_string(level) + "Intro"]->length();
    for (int sample = 0; sample < 5; ++sample) {
        RunSeconds(length / 5 - (sample == 4 ? 0.1 : 0.0));
        const std::optional<engine::Vec3> seen = LookedAt(*lens);
        ASSERT_TRUE(seen) << "looks at the sky at sample " << sample;
        EXPECT_GE(seen->x, origin.x - 12) << sample;
        EXPECT_LE(seen->x, origin.x + 12) << sample;
        EXPECT_GE(seen->z, origin.z - 4) << sample;
        EXPECT_LE(seen->z, origin.z + 32) << sample;
    }
    EXPECT_EQ(manager->state(), GameFlow::Intro);
}

INSTANTIATE_TEST_SUITE_P(Levels, IntroFlightTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST_F(GamePlayLevel, NineIsATestersWayOutToTheLevelSelection) {
    Start(5, 5);
    Play(R"({ "steps": [ { "frame": 2, "keys": { "Alpha9": "tap" } } ] })");
    Run(4);
    EXPECT_EQ(engine.scenes().activeName(), "LevelSelection");
}

struct StoryCase {
    int level;
    bool story;
};

class StoryScreenTest : public GamePlayLevel, public ::testing::WithParamInterface<StoryCase> {};

TEST_P(StoryScreenTest, OnlyTheFirstLevelHasItsStoryAndTheOthersPlayTheirSound) {
    Start(GetParam().level, GetParam().level);
    Run(2);
    EXPECT_EQ(Object("StoryScreen").activeSelf(), GetParam().story);
    EXPECT_EQ(engine.scene().FindWithTag("BackgroundMusic")->GetComponent<engine::AudioSource>()->enabled(),
              !GetParam().story);
}

INSTANTIATE_TEST_SUITE_P(Levels, StoryScreenTest,
                         ::testing::Values(StoryCase{1, true}, StoryCase{2, false}, StoryCase{3, false},
                                           StoryCase{4, false}, StoryCase{8, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace kurokumo::test
