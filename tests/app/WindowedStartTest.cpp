// A windowed run that cannot have a window says why in one line and exits 1; it never runs on,
// invisibly, in a driver that draws nowhere.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "GameProcess.h"
#include "engine/prefs/TempDirectory.h"

namespace app::testing {
namespace {

struct WindowedCase {
    const char* name;
    std::map<std::string, std::optional<std::string>> display;
    int exitCode;
    const char* stderrPattern;  // the whole of stderr; nullptr: not looked at
};

void PrintTo(const WindowedCase& windowed, std::ostream* out) { *out << windowed.name; }

class WindowedStartTest : public ::testing::TestWithParam<WindowedCase> {};

TEST_P(WindowedStartTest, NeedsADisplayUnlessTheInvisibleDriverIsAskedFor) {
    const WindowedCase& windowed = GetParam();
    engine::testing::TempDirectory directory;
    GameStart start{{"--frames", "5", "--data-dir", directory.path().string()}, windowed.display};
    // A desktop session has a runtime directory; without one the Wayland library adds a line of its own.
    start.environment["XDG_RUNTIME_DIR"] = directory.path().string();
    // The GL and X libraries keep allocations until exit that the sanitizer build would count as leaks.
    start.environment["LSAN_OPTIONS"] = "detect_leaks=0";
    GameProcess game(start, directory.path());
    EXPECT_EQ(game.Wait(), windowed.exitCode) << game.Stderr();
    if (windowed.stderrPattern) {
        EXPECT_TRUE(std::regex_match(game.Stderr(), std::regex(windowed.stderrPattern))) << game.Stderr();
    }
}

const std::map<std::string, std::optional<std::string>> kNoDisplay{
    {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}};

std::map<std::string, std::optional<std::string>> NoDisplayWith(std::string name, std::string value) {
    auto environment = kNoDisplay;
    environment[name] = value;
    return environment;
}

constexpr const char* kNoDisplayLine = "kurokumo: cannot open a window: no display found[^\n]*\n";

INSTANTIATE_TEST_SUITE_P(
    Displays, WindowedStartTest,
    ::testing::Values(WindowedCase{"none", kNoDisplay, 1, kNoDisplayLine},
                      WindowedCase{"one_that_does_not_answer", NoDisplayWith("DISPLAY", ":kurokumo-none"), 1,
                                   kNoDisplayLine},
                      // Asked for by name, the driver that draws nowhere is a person's choice.
                      WindowedCase{"offscreen_asked_for", NoDisplayWith("SDL_VIDEODRIVER", "offscreen"), 0,
                                   nullptr}),
    [](const ::testing::TestParamInfo<WindowedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace app::testing
