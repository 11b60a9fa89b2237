// The options panel: first-run defaults, the difficulty highlight, and what the sliders store and
// change while the panel is open or closed.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UiSystem.h"
#include "menus/MenuOptions.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::testing {
namespace {

constexpr const char* kPanel = "MenuCanvas/OptionsPanel";
constexpr const char* kBox = "MenuCanvas/OptionsPanel/Box";

class Options : public ::testing::Test {
protected:
    // Loads the scene anew on each call, so a test can change the store and open the panel again
    // without a highlight left over from last time. A failing ASSERT_TRUE leaves only this helper;
    // the test body goes on.
    void Open() {
        world.progress().SetRateUs(0);  // keeps the rate prompt away however often the menu opens
        world.Load("MainMenu");
        world.Click("MenuCanvas/MainMenu/Options");
        ASSERT_TRUE(world.Shown(kPanel));
    }
    engine::Slider& slider(const char* name) { return world.Get<engine::Slider>(std::string(kBox) + "/" + name); }
    // Which difficulty buttons show the selected look, as "EMH" letters.
    std::string Highlighted() {
        engine::Sprite selected;
        world.engine.Service<engine::UiSystem>().LoadSprite("button_selected", selected);
        std::string shown;
        for (const char* name : {"Easy", "Medium", "Hard"}) {
            // Adds the first letter, so Hard alone gives "H", no highlight gives an empty string,
            // and two at once would give "EM" and fail the comparison.
            if (world.Get<engine::Button>(std::string(kBox) + "/" + name).overrideImage == selected) shown += name[0];
        }
        return shown;
    }
    engine::PreferenceStore& store() { return world.progress().store(); }

    MenuWorld world;
};

TEST_F(Options, AFirstRunStoresTheDefaultsAndShowsEasyWithBothSlidersFull) {
    Open();
    EXPECT_EQ(store().GetInt("Difficulty"), 1);
    EXPECT_FLOAT_EQ(store().GetFloat("MusicValue"), 1.0f);
    EXPECT_FLOAT_EQ(store().GetFloat("FxValue"), 1.0f);
    EXPECT_EQ(Highlighted(), "E");
    EXPECT_FLOAT_EQ(slider("MusicSlider").value(), 1.0f);
    EXPECT_FLOAT_EQ(slider("FxSlider").value(), 1.0f);
}

// Defaults are filled in key by key: the missing difficulty becomes 1 and the missing music volume
// 1.0, while the 0.25 already stored must not be taken for part of a first run.
TEST_F(Options, AVolumeStoredWithoutADifficultyIsKept) {
    store().SetFloat("FxValue", 0.25f);  // as a store recovered from damage may hold it
    Open();
    EXPECT_EQ(store().GetInt("Difficulty"), 1);
    EXPECT_FLOAT_EQ(store().GetFloat("FxValue"), 0.25f);
    EXPECT_FLOAT_EQ(store().GetFloat("MusicValue"), 1.0f);
    EXPECT_FLOAT_EQ(slider("FxSlider").value(), 0.25f);
}

TEST_F(Options, TheStoredDifficultyPicksTheHighlightAndAnUnknownOneLeavesTheButtons) {
    struct Case {
        int stored;
        std::string highlighted;
    };
    // 1, 2 and 3 each have a button; 5 and 0 lie on either side of that range. Running 5 straight
    // after 3 also shows that the "H" of the previous round does not linger.
    for (const Case& c : {Case{1, "E"}, Case{2, "M"}, Case{3, "H"}, Case{5, ""}, Case{0, ""}}) {
        SCOPED_TRACE(c.stored);
        store().SetInt("Difficulty", c.stored);
        store().SetFloat("MusicValue", 0.4f);
        Open();
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_FLOAT_EQ(slider("MusicSlider").value(), 0.4f) << "the sliders are still set";
        EXPECT_EQ(store().GetInt("Difficulty"), c.stored) << "an existing key is not reset";
    }
}

TEST_F(Options, TheDifficultyButtonsStoreAtOnceAndMoveTheHighlight) {
    Open();
    world.Click(std::string(kBox) + "/Hard");
    EXPECT_EQ(Highlighted(), "H");
    // Read through Reopened() and not store(), because the point is what has been flushed by the
    // click itself, with the panel still open.
    EXPECT_EQ(world.Reopened().GetInt("Difficulty"), 3);
    world.Click(std::string(kBox) + "/Medium");
    EXPECT_EQ(Highlighted(), "M");
    EXPECT_EQ(world.Reopened().GetInt("Difficulty"), 2);
}

TEST_F(Options, TheSlidersStoreOnlyWhileThePanelIsOpen) {
    // Loads the menu directly and not through Open(), since the first half needs the panel closed.
    world.Load("MainMenu");
    auto& music = world.Get<engine::AudioSource>("Main Camera");
    const float before = music.volume;
    // Closed: moving the sliders changes nothing stored and leaves the music as it was.
    slider("MusicSlider").SetValue(0.2f);
    slider("FxSlider").SetValue(0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat("MusicValue"), 1.0f);
    EXPECT_FLOAT_EQ(store().GetFloat("FxValue"), 1.0f);
    EXPECT_FLOAT_EQ(music.volume, before);

    world.Click("MenuCanvas/MainMenu/Options");
    // The effects slider moves before the music slider, so the volume can still be compared with
    // the value it had at the start.
    slider("FxSlider").SetValue(0.6f);
    EXPECT_FLOAT_EQ(world.Reopened().GetFloat("FxValue"), 0.6f) << "the effects value is flushed at once";
    EXPECT_FLOAT_EQ(music.volume, before) << "the effects slider changes no volume here";
    slider("MusicSlider").SetValue(0.7f);
    EXPECT_FLOAT_EQ(music.volume, 0.7f);
    EXPECT_FLOAT_EQ(store().GetFloat("MusicValue"), 0.7f);
}

}  // namespace
}  // namespace kurokumo::testing
