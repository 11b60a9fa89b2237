// The shipped settings file, the player's override over it, and what a bad file or value does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../engine/prefs/TempDirectory.h"
#include "persistence/Settings.h"

namespace persistence {
namespace {

using engine::testing::TempDirectory;

// Gives all six settings, so that a test can tell a value that was overridden from one that was
// left alone.
constexpr const char* kShipped = R"({"storePage": "https://example.org/store", "walkthroughVideo": "https://example.org/video",
  "windowWidth": 1600, "windowHeight": 900, "fullscreen": false, "vsync": true})";

TEST(Settings, ThePlayersFileWinsKeyByKey) {
    TempDirectory directory;
    directory.Write("shipped.json", kShipped);
    // Only two keys are given: the width changes from 1600 to 800 and fullscreen to true. The
    // other four must come through from the shipped file.
    directory.Write("player.json", R"({"fullscreen": true, "windowWidth": 800})");
    const SettingsRead read = LoadSettings(directory.path() / "shipped.json", directory.path() / "player.json");
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.settings.storePage, "https://example.org/store");
    EXPECT_EQ(read.settings.walkthroughVideo, "https://example.org/video");
    EXPECT_EQ(read.settings.windowWidth, 800);
    EXPECT_EQ(read.settings.windowHeight, 900);
    EXPECT_TRUE(read.settings.fullscreen);
    EXPECT_TRUE(read.settings.vsync);
}

TEST(Settings, MissingFilesLeaveTheDefaultsWithoutAWord) {
    TempDirectory directory;
    // A missing file is normal and silent, unlike a file that exists but is empty, which earns a
    // warning in the next test.
    const SettingsRead read = LoadSettings(directory.path() / "none.json", directory.path() / "neither.json");
    EXPECT_TRUE(read.warnings.empty());
    EXPECT_EQ(read.settings.windowWidth, Settings{}.windowWidth);
    EXPECT_EQ(read.settings.storePage, "");
}

TEST(Settings, ADamagedFileIsOneWarningAndKeepsWhatCameBefore) {
    // A literal cut short, an array, an empty file, a bare string and bytes that are not UTF-8.
    // The array and the string are valid JSON, yet they count as damaged because the top level has
    // to be an object.
    for (const char* damaged : {R"({"fullscreen": tru)", "[1, 2]", "", "\"text\"", "\xff\xfe{"}) {
        SCOPED_TRACE(damaged);
        TempDirectory directory;
        directory.Write("shipped.json", kShipped);
        directory.Write("player.json", damaged);
        const SettingsRead read = LoadSettings(directory.path() / "shipped.json", directory.path() / "player.json");
        ASSERT_EQ(read.warnings.size(), 1u);
        EXPECT_NE(read.warnings[0].find("player.json: not a JSON object"), std::string::npos) << read.warnings[0];
        EXPECT_EQ(read.settings.windowWidth, 1600);
        EXPECT_EQ(read.settings.storePage, "https://example.org/store");
    }
}

TEST(Settings, ABadValueIsSetAsideByNameAndTheRestApplies) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // Each text pairs one bad entry with a good "vsync": false, which differs from the shipped
    // true and so proves that reading goes on. The javascript text needs the x delimiter, since
    // its )" would end a plain raw string early. 10 is below the lower limit of 64, 720.5 is not
    // whole, and 1e12 is far above 16384.
    const Case cases[] = {
        {R"({"storePage": "file:///etc/passwd", "vsync": false})", "'storePage' needs an http:// or https:// address"},
        {R"x({"walkthroughVideo": "javascript:alert(1)", "vsync": false})x", "'walkthroughVideo' needs an http"},
        {R"({"storePage": "https://a b", "vsync": false})", "'storePage' needs an http"},
        {R"({"storePage": 7, "vsync": false})", "'storePage' needs a text"},
        {R"({"windowWidth": 10, "vsync": false})", "'windowWidth' needs a whole number of pixels from 64 to 16384"},
        {R"({"windowHeight": 720.5, "vsync": false})", "'windowHeight' needs a whole number"},
        {R"({"windowWidth": 1e12, "vsync": false})", "'windowWidth' needs a whole number"},
        {R"({"fullscreen": "yes", "vsync": false})", "'fullscreen' needs true or false"},
        {R"({"fulscreen": true, "vsync": false})", "unknown setting 'fulscreen'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The layers are applied as for real files, each starting from the result of the one
        // before. A rejected value therefore falls back to the shipped one: a width of 10 leaves
        // 1600, not the built-in default.
        const SettingsRead shipped = ApplySettingsText({}, kShipped, "shipped.json");
        const SettingsRead read = ApplySettingsText(shipped.settings, c.text, "player.json");
        ASSERT_EQ(read.warnings.size(), 1u);
        EXPECT_NE(read.warnings[0].find(c.warning), std::string::npos) << read.warnings[0];
        EXPECT_FALSE(read.settings.vsync) << "the good key still applies";
        EXPECT_EQ(read.settings.storePage, "https://example.org/store");
        EXPECT_EQ(read.settings.walkthroughVideo, "https://example.org/video");
        EXPECT_EQ(read.settings.windowWidth, 1600);
        EXPECT_EQ(read.settings.windowHeight, 900);
        EXPECT_FALSE(read.settings.fullscreen);
    }
}

TEST(Settings, TheShippedFileIsClean) {
    // The second path does not exist, so no player's file can hide a problem in the shipped one.
    // The directory macro must be a string literal for the two to join.
    const SettingsRead read = LoadSettings(KUROKUMO_SOURCE_DIR "/content/settings.json", "/nonexistent/settings.json");
    // front() is evaluated only when the expectation fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(read.warnings.empty()) << read.warnings.front();
    EXPECT_FALSE(read.settings.storePage.empty());
    EXPECT_FALSE(read.settings.walkthroughVideo.empty());
}

}  // namespace
}  // namespace persistence
