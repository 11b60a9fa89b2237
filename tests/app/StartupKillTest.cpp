// Progress recovered from a damaged store is on disk before the game's first frame, so a kill at
// any later moment of the session keeps it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "GameProcess.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/TempDirectory.h"

namespace app::testing {
namespace {

using engine::testing::TempDirectory;

TEST(StartupKill, AGameKilledAfterItsFirstFrameKeepsTheRecoveredProgress) {
    TempDirectory directory;
    const std::string damaged = R"({"level": 5, "levelUnlock": 6, "score": 1234, "FxValue": 0.25, "Music)";
    directory.Write("preferences.json", damaged);
    const std::string trace = (directory.path() / "trace.jsonl").string();
    GameProcess game({{"--headless", "--scene", "Sandbox", "--frames", "100000000", "--data-dir", directory.path().string(), "--trace",
                       trace},
                      {}},
                     directory.path());
    // The trace gets its first line at the end of the first frame.
    while (game.running() && directory.Read("trace.jsonl").find('\n') == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(game.running()) << "the game ended by itself: " << game.Stderr();
    game.Kill();
    EXPECT_EQ(game.Wait(), 128 + 9);

    const engine::ParsedPreferenceFile stored = engine::ParsePreferenceFile(directory.Read("preferences.json"));
    EXPECT_EQ(stored.problem, "");
    EXPECT_EQ(stored.values, (engine::PreferenceValues{
                                 {"level", 5}, {"levelUnlock", 6}, {"score", 1234}, {"FxValue", 0.25f}}));
    EXPECT_EQ(directory.Read("preferences.json.damaged-1"), damaged);
}

}  // namespace
}  // namespace app::testing
