// The main menu as a player meets it: the rate prompt on every third visit, the panels its buttons
// open and close, what they pause, store and open, and where they lead.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::testing {
namespace {

// Counts interstitials by their log messages, which is how the tests here see whether an ad was
// shown. Each test builds its own MenuWorld, loads the main menu and clicks through it, then reads
// the result from the scene, the audio service, the log or a store reopened from disk. A capture
// counts from where it is created, so its place decides which clicks are judged. Tests that count
// interstitials add the ads bridge before loading the menu.
int Interstitials(const engine::Log::Capture& log) { return log.Count("interstitial"); }

// One world serves all eight loads, so the stored count carries on from visit to visit. It is 2
// after the first visit and grows by one each time, and the prompt shows when it reaches a
// multiple of three: 3 on visit 2, 6 on visit 5, 9 on visit 8.
TEST(MainMenu, TheRatePromptShowsOnTheSecondVisitAndEveryThirdAfter) {
    MenuWorld world;
    const bool expected[] = {false, true, false, false, true, false, false, true};
    for (int visit = 0; visit < 8; ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        world.Load("MainMenu");
        EXPECT_EQ(world.Shown("MenuCanvas/RateUsPanel"), expected[visit]);
        EXPECT_EQ(world.Shown("MenuCanvas/MainMenu"), !expected[visit]);
        EXPECT_EQ(world.Reopened().GetInt(persistence::keys::kRateUs.name), visit + 2) << "stored at once";
    }
}

TEST(MainMenu, HelpPausesTheAudioAndLeavingItShowsAnInterstitial) {
    MenuWorld world;
    world.AddAdsBridge();
    world.Load("MainMenu");
    auto& audio = world.engine.Service<engine::AudioSystem>();
    engine::Log::Capture log;
    world.Click("MenuCanvas/MainMenu/Help");
    EXPECT_TRUE(world.Shown("MenuCanvas/HelpScreen"));
    EXPECT_FALSE(world.Shown("MenuCanvas/MainMenu"));
    EXPECT_TRUE(audio.paused());
    world.Click("MenuCanvas/HelpScreen/Back");
    EXPECT_FALSE(world.Shown("MenuCanvas/HelpScreen"));
    EXPECT_TRUE(world.Shown("MenuCanvas/MainMenu"));
    EXPECT_FALSE(audio.paused());
    EXPECT_EQ(Interstitials(log), 1);
}

TEST(MainMenu, ClosingOptionsMakesTheMusicValueDurableAndShowsAnInterstitial) {
    MenuWorld world;
    world.AddAdsBridge();
    world.Load("MainMenu");
    world.Click("MenuCanvas/MainMenu/Options");
    ASSERT_TRUE(world.Shown("MenuCanvas/OptionsPanel"));
    EXPECT_TRUE(world.Shown("MenuCanvas/MainMenu")) << "the options panel opens over the buttons";
    world.Get<engine::Slider>("MenuCanvas/OptionsPanel/Box/MusicSlider").SetValue(0.25f);
    EXPECT_FLOAT_EQ(world.Get<engine::AudioSource>("Main Camera").volume, 0.25f) << "the music follows the slider";
    // Reopened reads the files again, so it sees flushed values only, while the volume above
    // already follows the slider. The check needs a stored or default value other than 0.25.
    EXPECT_NE(world.Reopened().GetFloat(persistence::keys::kMusicValue.name), 0.25f) << "not flushed while it moves";
    // Started just before Back, so the one interstitial counted below comes from closing the
    // panel, not from opening it.
    engine::Log::Capture log;
    world.Click("MenuCanvas/OptionsPanel/Box/Back");
    EXPECT_FALSE(world.Shown("MenuCanvas/OptionsPanel"));
    EXPECT_FLOAT_EQ(world.Reopened().GetFloat(persistence::keys::kMusicValue.name), 0.25f);
    EXPECT_EQ(Interstitials(log), 1);

    // The next visit starts the music at the stored volume.
    world.Load("MainMenu");
    EXPECT_FLOAT_EQ(world.Get<engine::AudioSource>("Main Camera").volume, 0.25f);
}

TEST(MainMenu, RateAndExitDialogsShowNoInterstitialAndRateOpensTheStorePage) {
    MenuWorld world;
    world.AddAdsBridge();
    world.Load("MainMenu");
    world.Load("MainMenu");  // the second visit prompts
    ASSERT_TRUE(world.Shown("MenuCanvas/RateUsPanel"));
    engine::Log::Capture log;
    world.Click("MenuCanvas/RateUsPanel/Box/Yes");
    EXPECT_FALSE(world.Shown("MenuCanvas/RateUsPanel"));
    EXPECT_TRUE(world.Shown("MenuCanvas/MainMenu"));
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(world.opened.size(), 1u);
    EXPECT_EQ(world.opened[0], persistence::Settings::Current().storePage);

    world.Click("MenuCanvas/MainMenu/Exit");
    EXPECT_TRUE(world.Shown("MenuCanvas/ExitPanel"));
    EXPECT_TRUE(world.engine.Service<engine::AudioSystem>().paused());
    world.Click("MenuCanvas/ExitPanel/Box/No");
    EXPECT_FALSE(world.Shown("MenuCanvas/ExitPanel"));
    EXPECT_FALSE(world.engine.Service<engine::AudioSystem>().paused());
    EXPECT_FALSE(world.engine.quitRequested());
    // Covers the clicks from the rate prompt's Yes to the exit dialog's No; the clicks below come
    // after this count.
    EXPECT_EQ(Interstitials(log), 0);

    world.Click("MenuCanvas/MainMenu/FreeGames");
    // The list keeps the store page opened earlier, so a second entry means this click opened one
    // address.
    EXPECT_EQ(world.opened.size(), 2u);
    world.Click("MenuCanvas/MainMenu/Exit");
    world.Click("MenuCanvas/ExitPanel/Box/Yes");
    // Quitting is a request the engine records, so the test can still read it after the click's
    // frame.
    EXPECT_TRUE(world.engine.quitRequested());
}

TEST(MainMenu, PlayLeadsToTheSwordAndLevelSelection) {
    MenuWorld world;
    world.Load("MainMenu");
    world.Click("MenuCanvas/MainMenu/Play");
    // Click already runs one frame; this one more lets the change of scene take place.
    world.Frames(1);
    EXPECT_EQ(world.active(), "LevelSelection");
}

}  // namespace
}  // namespace kurokumo::testing
