// A damaged settings file in the data directory is one warning at start; the game still runs on
// the shipped settings.
#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"
#include "engine/prefs/TempDirectory.h"

namespace app::testing {
namespace {

using engine::testing::TempDirectory;

TEST(SettingsStart, ADamagedPlayerSettingsFileIsOneWarningAndTheGameRuns) {
    TempDirectory directory;
    directory.Write("settings.json", R"({"windowWidth": 800, "vsync": tr)");
    GameProcess game({{"--headless", "--scene", "Practice", "--frames", "5", "--data-dir", directory.path().string()}, {}},
                     directory.path());
    EXPECT_EQ(game.Wait(), 0);
    const std::string expected = "kurokumo: warning: " + (directory.path() / "settings.json").string() +
                                 ": not a JSON object; its settings are left at their defaults\n";
    EXPECT_EQ(game.Stderr(), expected);
    EXPECT_EQ(directory.Read("settings.json"), R"({"windowWidth": 800, "vsync": tr)") << "the player's file is left as it was";
}

}  // namespace
}  // namespace app::testing
