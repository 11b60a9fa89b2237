// The flow of a level: when the automatic check loses it, what level complete unlocks and
// stores, where the screens' buttons lead, the intro of the first levels, pause and the sound.
#include <gtest/gtest.h>

#include "persistence/Settings.h"

#include <optional>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"

namespace kurokumo::test {
namespace {

// Drives a GameManager through the flow of a level in a headless engine and reads back its state,
// panels, time scale, audio pause and stored progress. The usual path is to store progress, build
// the level, run one frame so the components start, then change something or call the manager and
// let frames pass. Stored values and the manager's lists have to be in place before that first
// frame. Tables of cases feed the parameterised tests, and the name in each row becomes the suffix
// of the test.
struct CheckCase {
    const char* name;
    float health;
    bool ragdoll;
    bool lost;
};

class GameOverCheckTest : public GameWorld, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(GameOverCheckTest, LosesTheLevelAtTheNextCheck) {
    BuildLevel();
    // The first frame starts the components. Health and ragdoll are set after it, so nothing done
    // at the start can overwrite the values under test.
    Run(1);
    player->health = GetParam().health;
    physic->isRagdoll = GetParam().ragdoll;
    // One check period plus one frame of 0.02 s, so a check falls inside the wait wherever the
    // timer stands.
    RunSeconds(GameManager::kCheckPeriod + 0.02);
    EXPECT_EQ(manager->state() == GameFlow::GameOver, GetParam().lost);
    EXPECT_EQ(Shown(manager->GameOver), GetParam().lost);
    // A loss stops game time and also pauses the audio, while a level that goes on keeps its scale
    // of 1 and its sound.
    EXPECT_FLOAT_EQ(engine.time().timeScale, GetParam().lost ? 0.0f : 1.0f);
    EXPECT_EQ(engine.Service<engine::AudioSystem>().paused(), GetParam().lost);
}

// The limit itself loses: 0.1 ends the level and 0.11 does not. A ragdoll loses whatever the
// health, even at 100.
INSTANTIATE_TEST_SUITE_P(Checks, GameOverCheckTest,
                         ::testing::Values(CheckCase{"AtExactlyTheLimit", 0.1f, false, true},
                                           CheckCase{"JustAboveIt", 0.11f, false, false},
                                           CheckCase{"BelowZero", -20.0f, false, true},
                                           CheckCase{"JustAboveItInARagdoll", 0.11f, true, true},
                                           CheckCase{"FullHealthInARagdoll", 100.0f, true, true},
                                           CheckCase{"FullHealth", 100.0f, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWorld, TheAutomaticGameOverShowsItsPanelOnceAndAsksForNoAd) {
    BuildLevel();
    engine::GameObject& readout = engine.scene().CreateObject("Debug");
    manager->debugText = &readout.AddComponent<engine::Text>();
    Run(1);
    EXPECT_EQ(manager->debugText->text, "Try found: 100 | False");
    player->health = 0.0f;
    engine::Log::Capture log;
    RunSeconds(0.3);
    ASSERT_EQ(manager->state(), GameFlow::GameOver);
    // The flag reads the other way round from its name: true while the check is armed, false once
    // it has lost the level.
    EXPECT_FALSE(manager->isDead);
    EXPECT_FALSE(log.Contains("interstitial"));
    // Were the game to run on, the check would not show the panel again.
    manager->GameOver->SetActive(false);
    // The loss left the time scale at 0. Unless it is set back, the game would not run on and a
    // panel that stays hidden would prove nothing.
    engine.SetTimeScale(1.0f);
    RunSeconds(1.0);
    EXPECT_FALSE(Shown(manager->GameOver));
}

TEST_F(GameWorld, WithoutAHeroTheCheckStopsAndTheGameGoesOn) {
    BuildLevel();
    // The tag has to change before the first frame, because the manager looks for its hero by tag
    // when it starts. The object itself stays in the scene.
    hero->SetTag("Untagged");
    Run(1);
    EXPECT_FALSE(GameManager::player);
    // A second is more than enough for a check to come round, since 0.3 s already loses a level
    // elsewhere in these tests.
    RunSeconds(1.0);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
}

// The level being played, the highest one open before it, the highest one expected afterwards, and
// whether the Next button may stay.
struct UnlockCase {
    const char* name;
    int level;
    int levelUnlock;
    int unlockAfter;
    bool nextShown;
};

class LevelCompleteTest : public GameWorld, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelCompleteTest, UnlocksTheNextLevelOnlyFromTheHighest) {
    // Goes before BuildLevel and the first frame, so the manager starts with this level and not
    // with the 4 that the fixture's constructor stores.
    StoreProgress(GetParam().level, GetParam().levelUnlock);
    BuildLevel();
    Run(1);
    manager->levelComplete();
    EXPECT_EQ(manager->state(), GameFlow::LevelComplete);
    EXPECT_TRUE(Shown(manager->LevelComplete));
    // The fixture builds this button switched on, so a false here means that the manager hid it.
    EXPECT_EQ(Shown(manager->btnNext), GetParam().nextShown);
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f);
    EXPECT_TRUE(engine.Service<engine::AudioSystem>().paused());
    EXPECT_EQ(progress.LevelUnlock(), GetParam().unlockAfter);
    // Stored, not only held: a fresh record reads it back.
    engine::PreferenceStore reread(directory.path());
    // The default of 1 matches no row's expected value, so a key that was never written fails the
    // test.
    EXPECT_EQ(reread.GetInt("levelUnlock", 1), GetParam().unlockAfter);
    manager->levelComplete();  // a second call in the same scene load raises nothing more
    EXPECT_EQ(progress.LevelUnlock(), GetParam().unlockAfter);
}

// Replaying 3 with 5 open leaves 5, because 3 is not the highest. Finishing 7 at the top gives 8,
// and 4 gives 5. Level 8 is the last, so the unlock stays at 8 and there is no Next.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCompleteTest,
                         ::testing::Values(UnlockCase{"ThreeReplayedWithFiveOpen", 3, 5, 5, true},
                                           UnlockCase{"SevenAtTheTop", 7, 7, 8, true},
                                           UnlockCase{"TheLast", 8, 8, 8, false},
                                           UnlockCase{"FourAtTheTop", 4, 4, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The press is a plain function pointer, which the capture-free lambdas in the table convert to.
// The level is the stored one expected after the press.
struct ButtonCase {
    const char* name;
    void (*press)(GameManager&);
    const char* scene;
    int level;
};

// The game's three scenes in their order, the game scene built by the fixture.
class ButtonTest : public GameWorld, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // The two menus can be empty, as only their names are asked for. The game scene is filled by
    // BuildLevel, so each load of it also points hero, player and manager at the new objects.
    void SetUp() override {
        const auto empty = [](engine::Scene&) -> std::optional<std::string> { return std::nullopt; };
        engine.scenes().Register("MainMenu", empty);
        engine.scenes().Register("LevelSelection", empty);
        engine.scenes().Register("GamePlay", [this](engine::Scene& scene) -> std::optional<std::string> {
            BuildLevel(scene);
            return std::nullopt;
        });
    }
};

TEST_P(ButtonTest, LoadsTheRightSceneWithTheRightLevel) {
    // Level 3 with 5 already open: finishing it must not raise the unlock, so the 5 checked at the
    // end holds for each button.
    StoreProgress(3, 5);
    ASSERT_EQ(engine.scenes().LoadNow("GamePlay").value_or(""), "");
    Run(1);
    // Level 3 opens with a camera intro, which has to end before the level is completed.
    manager->skipAnim();
    manager->levelComplete();
    // A Ref notices when its object is gone. The raw manager pointer does not: a reload points it
    // at the new manager, and after the main menu loads it still points at the old one, so it must
    // not be used after the press.
    const engine::Ref<GameManager> finished = manager;
    GetParam().press(*manager);
    Run(1);
    EXPECT_EQ(engine.scenes().activeName(), GetParam().scene);
    EXPECT_EQ(progress.Level(), GetParam().level);
    EXPECT_EQ(engine::PreferenceStore(directory.path()).GetInt("level", 1), GetParam().level);
    EXPECT_EQ(progress.LevelUnlock(), 5);
    EXPECT_FALSE(finished);  // a reload makes a fresh manager
}

// Next stores 3 + 1 = 4 before it loads the game scene again. Replay and MainMenu leave the stored
// 3 alone.
INSTANTIATE_TEST_SUITE_P(Buttons, ButtonTest,
                         ::testing::Values(ButtonCase{"Next", [](GameManager& m) { m.btn_Next(); }, "GamePlay", 4},
                                           ButtonCase{"Replay", [](GameManager& m) { m.btn_Replay(); }, "GamePlay", 3},
                                           ButtonCase{"MainMenu", [](GameManager& m) { m.btn_MainMenu(); }, "MainMenu", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Plays the fixture's default level 4, which has no intro, so the state is Playing as soon as the
// manager has started.
TEST_F(ButtonTest, AReloadedLevelStartsArmedAndRunning) {
    ASSERT_EQ(engine.scenes().LoadNow("GamePlay").value_or(""), "");
    Run(1);
    player->health = 0.0f;
    RunSeconds(0.3);
    ASSERT_EQ(manager->state(), GameFlow::GameOver);
    manager->btn_Replay();
    Run(2);  // the load at the end of one frame, the new level's start in the next
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    EXPECT_TRUE(manager->isDead);
    // Time scale and audio pause belong to the engine, not to the scene, so fresh objects alone
    // would not undo what the loss did to them.
    EXPECT_FLOAT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_FALSE(engine.Service<engine::AudioSystem>().paused());
    EXPECT_FALSE(Shown(manager->GameOver));
}

class IntroTest : public GameWorld {
protected:
    // Call it before the first frame, since the manager picks its cameras and hides objects when
    // it starts. Most objects are left switched on and the intro camera and video button are
    // switched off, so that a change made by the manager shows.
    void BuildIntroLevel(int level) {
        StoreProgress(level, level);
        BuildLevel();
        // Lengths in seconds, indexed by level minus one: 4 s for level 1, 2 s for level 2 and 3 s
        // for level 3.
        manager->cameraAnimations = {4.0f, 2.0f, 3.0f};
        manager->introCameras = {&engine.scene().CreateObject("IntroCamera")};
        manager->introCameras[0]->SetActive(false);
        manager->skipButton = &engine.scene().CreateObject("Skip");
        manager->zombieToDisable = &engine.scene().CreateObject("Zombie");
        manager->objectsToDisable = {&engine.scene().CreateObject("PauseButton")};
        manager->swordbutton = &engine.scene().CreateObject("SwordButton");
        manager->Sword = &engine.scene().CreateObject("Sword");
        manager->videoButton = &engine.scene().CreateObject("Video");
        manager->videoButton->SetActive(false);
    }
    // Checks both sides of the switch together. The main camera, the zombie and the pause button
    // must be the opposite of the intro camera and the skip button, so a switch done by halves
    // fails.
    void ExpectIntro(bool intro) {
        EXPECT_EQ(manager->state() == GameFlow::Intro, intro);
        EXPECT_EQ(Shown(manager->mainCamera), !intro);
        EXPECT_EQ(Shown(manager->introCameras[0]), intro);
        EXPECT_EQ(Shown(manager->zombieToDisable), !intro);
        EXPECT_EQ(Shown(manager->objectsToDisable[0]), !intro);
        EXPECT_EQ(Shown(manager->skipButton), intro);
    }
};

TEST_F(IntroTest, LevelThreeEndsItsIntroAfterItsCameraMove) {
    BuildIntroLevel(3);
    Run(1);
    ExpectIntro(true);
    // The checks at 2.9 s and 3.1 s enclose the 3 s camera move of level 3.
    RunSeconds(2.9);
    ExpectIntro(true);
    RunSeconds(0.2);
    ExpectIntro(false);
}

TEST_F(IntroTest, LevelOneWaitsForItsStoryOrTheSkipButton) {
    BuildIntroLevel(1);
    Run(1);
    EXPECT_FALSE(Shown(manager->Sword));
    EXPECT_FALSE(Shown(manager->swordbutton));
    EXPECT_TRUE(Shown(manager->videoButton));
    // Longer than the longest camera move of 4 s, so an intro that ended by a timer of its own
    // would be over by now.
    RunSeconds(10.0);
    ExpectIntro(true);
    // Starts the countdown of level 1's camera move. Its 4 s count from this call, hence the
    // checks 3.9 s and 4.1 s after it.
    manager->callFirstAnim();
    RunSeconds(3.9);
    ExpectIntro(true);
    RunSeconds(0.2);
    ExpectIntro(false);
    EXPECT_FALSE(Shown(manager->swordbutton));  // stays hidden on level 1
}

TEST_F(IntroTest, TheSkipButtonEndsItAtOnceAndLevelFourHasNone) {
    BuildIntroLevel(2);
    Run(1);
    manager->skipAnim();
    // No frame runs between the skip and this check, so the skip has to switch everything within
    // the call.
    ExpectIntro(false);
    EXPECT_TRUE(Shown(manager->swordbutton));

    // Empties the scene first, so the second level does not share it with the hero and manager of
    // the first.
    engine.scene().ClearForLoad();
    BuildIntroLevel(4);
    Run(1);
    // The skip button was built switched on, so this also shows that the manager hides it on a
    // level without an intro.
    ExpectIntro(false);
}

struct VolumeCase {
    const char* name;
    int level;
    float music;
    float effects;
};

// The expected volumes differ from one another and from the 0.8 the sources begin with, so a
// swapped or missing assignment shows.
class TaggedVolumeTest : public GameWorld, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(TaggedVolumeTest, TheStoredVolumesReachTheTaggedSourcesOfTheIntroLevelsOnly) {
    StoreProgress(GetParam().level, GetParam().level);
    Store("MusicValue", 0.3f);
    // The preference key is spelled FxValue and the tag FXValue. They are two different strings,
    // and both spellings matter.
    Store("FxValue", 0.6f);
    BuildLevel();
    const auto source = [this](const char* tag) -> engine::AudioSource& {
        engine::GameObject& object = engine.scene().CreateObject(tag);
        object.SetTag(tag);
        auto& audio = object.AddComponent<engine::AudioSource>();
        audio.volume = 0.8f;
        return audio;
    };
    auto& music = source("BackgroundMusic");
    auto& effects = source("FXValue");
    // The sources must exist by this frame, because the manager hands out the stored volumes when
    // it starts.
    Run(1);
    EXPECT_FLOAT_EQ(music.volume, GetParam().music);
    EXPECT_FLOAT_EQ(effects.volume, GetParam().effects);
}

// Level 2 has an intro, so its sources take the stored 0.3 and 0.6. Level 5 has none, and its
// sources keep 0.8.
INSTANTIATE_TEST_SUITE_P(Levels, TaggedVolumeTest,
                         ::testing::Values(VolumeCase{"Two", 2, 0.3f, 0.6f}, VolumeCase{"Five", 5, 0.8f, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWorld, PauseFreezesTheGameButNotTheMusicAndResumeLetsItRun) {
    BuildLevel();
    auto& music = hero->AddComponent<engine::AudioSource>();
    // Five seconds of mono sound, 22050 samples for each of them. Looping keeps it playing however
    // long the test runs.
    music.clip = engine::AudioClip::FromSamples("music", 22050, 1, std::vector<float>(22050 * 5, 0.1f)).clip;
    music.loop = true;
    music.Play();
    // A hero in the air moves in every frame that physics runs. Standing on the floor he would
    // look frozen with or without the pause.
    hero->transform().SetPosition({0, 5, 0});  // falling
    Run(5);
    manager->btn_pause();
    EXPECT_EQ(manager->state(), GameFlow::Paused);
    EXPECT_TRUE(Shown(manager->pausePanel));
    EXPECT_TRUE(Shown(manager->pauseCamera));
    const float height = hero->transform().position().y;
    const double gameTime = engine.gameTime();
    // Frames still go by during the pause, but with a time scale of 0 neither physics nor game
    // time may advance.
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(hero->transform().position().y, height);
    EXPECT_EQ(engine.gameTime(), gameTime);
    // Pause differs here from a loss or a finished level, which both pause the audio system.
    EXPECT_FALSE(engine.Service<engine::AudioSystem>().paused());
    EXPECT_TRUE(music.isPlaying());
    manager->btn_resume();
    EXPECT_FALSE(Shown(manager->pausePanel));
    EXPECT_FALSE(Shown(manager->pauseCamera));
    Run(5);
    EXPECT_EQ(manager->state(), GameFlow::Playing);
    EXPECT_LT(hero->transform().position().y, height);
}

// A pause over a lost level would let resume set it running again.
TEST_F(GameWorld, ALostLevelCannotBePausedAndResumed) {
    BuildLevel();
    Run(1);
    // Loses the level by a direct call, without waiting for the health check.
    manager->GameOvers();
    manager->btn_pause();
    manager->btn_resume();
    EXPECT_EQ(manager->state(), GameFlow::GameOver);
    EXPECT_FALSE(Shown(manager->pausePanel));
    // Still 0: the pause was refused in this state, so the resume had nothing to undo.
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f);
}

struct HintCase {
    const char* name;
    int level;
    // One flag for each panel, in the order of the list.
    std::vector<bool> shown;
};

class HintTest : public GameWorld, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, ShowsTheHintOfItsLevel) {
    StoreProgress(GetParam().level, GetParam().level);
    BuildLevel();
    // The panels are created switched on, so hintSystem does its work by hiding the ones that do
    // not belong to the level.
    for (const char* name : {"Hint1", "Hint2", "Hint3"}) manager->hintPanels.push_back(&engine.scene().CreateObject(name));
    Run(1);
    manager->hintSystem();
    std::vector<bool> shown;
    for (const auto& panel : manager->hintPanels) shown.push_back(Shown(panel));
    EXPECT_EQ(shown, GetParam().shown);
}

// Level n keeps panel n - 1, so level 3 keeps the last of three. Levels 4 and 0 have no panel, and
// then the list is left as it was.
INSTANTIATE_TEST_SUITE_P(Levels, HintTest,
                         ::testing::Values(HintCase{"One", 1, {true, false, false}},
                                           HintCase{"Three", 3, {false, false, true}},
                                           HintCase{"Four", 4, {true, true, true}},
                                           HintCase{"Zero", 0, {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty logged text means that no message is expected, not that the log must be empty.
struct AddressCase {
    const char* name;
    std::optional<std::string> settingsFile;  // none: no file
    std::vector<std::string> opened;
    const char* logged;
};

class VideoLinkTest : public GameWorld, public ::testing::WithParamInterface<AddressCase> {
protected:
    // The settings in use are shared by the whole process. Clearing them here, after the test
    // whatever its outcome, keeps one row's address out of the next test.
    ~VideoLinkTest() override { persistence::Settings::Use({}); }
};

TEST_P(VideoLinkTest, OpensOnlyAnHttpAddressFromTheSettings) {
    engine::testing::TempDirectory content;
    if (GetParam().settingsFile) content.Write("settings.json", *GetParam().settingsFile);
    persistence::Settings::Use(persistence::LoadSettings(content.path() / "settings.json", content.path() / "none").settings);
    std::vector<std::string> opened;
    // Records the address in place of starting a browser. Returning true tells the caller that it
    // opened.
    engine.Service<engine::Application>().SetBrowser([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    BuildLevel();
    Run(1);
    // Capturing starts after the first frame, so a message from the start of the level cannot
    // satisfy the check.
    engine::Log::Capture log;
    manager->Videolink();
    EXPECT_EQ(opened, GetParam().opened);
    // Looks at the first character, so a row with an empty text skips the log check.
    if (*GetParam().logged) {
        EXPECT_TRUE(log.Contains(GetParam().logged)) << GetParam().logged;
    }
}

// The https address arrives whole, query included. A file address is dropped, and so is a text
// that merely contains https further along. A missing key, damaged JSON and a missing file all end
// in the same message.
INSTANTIATE_TEST_SUITE_P(
    Settings, VideoLinkTest,
    ::testing::Values(
        AddressCase{"Https", R"({"walkthroughVideo": "https://video.example/walk?t=1"})", {"https://video.example/walk?t=1"}, ""},
        AddressCase{"AFileAddress", R"({"walkthroughVideo": "file:///etc/passwd"})", {}, "no walkthrough video address"},
        AddressCase{"AnOption", R"({"walkthroughVideo": "--help https://video.example"})", {}, "no walkthrough video address"},
        AddressCase{"NotSet", R"({"storePage": "https://store.example"})", {}, "no walkthrough video address"},
        AddressCase{"Damaged", R"({"walkthroughVideo": "https://vid)", {}, "no walkthrough video address"},
        AddressCase{"NoFile", std::nullopt, {}, "no walkthrough video address"}),
    [](const auto& info) { return std::string(info.param.name); });

// A setting that did not come through the reader still meets the opener's own rule.
TEST_F(GameWorld, AnAddressSetPastTheReaderIsStillRefusedUnlessItIsHttp) {
    persistence::Settings unchecked;
    unchecked.walkthroughVideo = "file:///etc/passwd";
    persistence::Settings::Use(unchecked);
    std::vector<std::string> opened;
    engine.Service<engine::Application>().SetBrowser([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    BuildLevel();
    Run(1);
    engine::Log::Capture log;
    manager->Videolink();
    EXPECT_TRUE(opened.empty());
    // Not the message of the table above: there the reader had dropped the address, here it got as
    // far as the opener.
    EXPECT_TRUE(log.Contains("refusing to open"));
    // This test runs on the plain fixture, which does not clear the shared settings, so it has to
    // do so itself.
    persistence::Settings::Use({});
}

}  // namespace
}  // namespace kurokumo::test
