// The window opens at the size the player's settings file asks for; --window still wins.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>
#include <vector>

#include "RunGame.h"
#include "engine/render/Image.h"

namespace {

// Starts the game in a window, has it save a screenshot and takes the picture's size as the
// window's size. The test does this twice on one data folder, first with the settings file alone
// and then with --window added. A size left at 0 by 0 means that no picture was obtained.
struct Size {
    int width = 0;
    int height = 0;
};

Size ShotSize(const std::filesystem::path& dataDir, std::vector<std::string> extra) {
    const auto shot = dataDir / "shot.png";
    std::vector<std::string> arguments{"--scene", "Practice", "--frames", "3", "--data-dir", dataDir.string(),
                                       "--screenshot", shot.string()};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    if (visual::RunGame(arguments) != 0) return {};
    std::string error;
    auto image = engine::Image::Load(shot.string(), error);
    if (!image) return {};
    return {image->width(), image->height()};
}

TEST(WindowSettings, ThePlayersSettingsFileSizesTheWindowAndTheCommandLineWins) {
    // One folder per test process: two builds' tests may run at once.
    const auto dataDir = std::filesystem::temp_directory_path() / ("kurokumo-window-settings-" + std::to_string(getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    // The unnamed stream closes at the end of this statement, so the settings are on disk before
    // the game starts.
    std::ofstream(dataDir / "settings.json") << R"({"windowWidth": 640, "windowHeight": 360})";

    const Size fromSettings = ShotSize(dataDir, {});
    EXPECT_EQ(fromSettings.width, 640);
    EXPECT_EQ(fromSettings.height, 360);
    // The 640x360 settings file is still in place, so 800x450 can only come from the argument. A
    // picture left over from the first run would fail here too.
    const Size fromCommandLine = ShotSize(dataDir, {"--window", "800x450"});
    EXPECT_EQ(fromCommandLine.width, 800);
    EXPECT_EQ(fromCommandLine.height, 450);
    std::filesystem::remove_all(dataDir);
}

}  // namespace
