// The unlock that level complete stores is on disk at once: a game killed right after it, with
// no chance to save at exit, still has it at the next start.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/TempDirectory.h"

namespace app::testing {
namespace {

using engine::testing::TempDirectory;
using nlohmann::json;

// The first trace line whose game state is `state`, or null.
json FirstLineIn(const std::string& trace, const std::string& state) {
    std::istringstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        const json parsed = json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed["game"].is_object() && parsed["game"]["state"] == state) return parsed;
    }
    return nullptr;
}

TEST(LevelCompleteKill, TheUnlockSurvivesAKillRightAfterTheLevelIsWon) {
    TempDirectory directory;
    directory.Write("preferences.json", R"({"levelUnlock": 5, "score": 310})");
    const std::string trace = (directory.path() / "trace.jsonl").string();
    GameProcess game({{"--headless", "--scene", "GamePlay", "--level", "5", "--frames", "100000000", "--data-dir",
                       directory.path().string(), "--input", KUROKUMO_TEST_DIR "/fixtures/walk-to-goal.json",
                       "--trace", trace},
                      {}},
                     directory.path());
    while (game.running() && FirstLineIn(directory.Read("trace.jsonl"), "LevelComplete").is_null()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(game.running()) << "the game ended by itself: " << game.Stderr();
    game.Kill();
    EXPECT_EQ(game.Wait(), 128 + 9);

    const json won = FirstLineIn(directory.Read("trace.jsonl"), "LevelComplete");
    EXPECT_EQ(won["hero"]["health"], 100.0);
    EXPECT_FALSE(FirstLineIn(directory.Read("trace.jsonl"), "Playing").is_null());
    const engine::ParsedPreferenceFile stored = engine::ParsePreferenceFile(directory.Read("preferences.json"));
    EXPECT_EQ(stored.problem, "");
    EXPECT_EQ(stored.values.at("levelUnlock"), engine::PreferenceValue(6));
    EXPECT_EQ(stored.values.at("level"), engine::PreferenceValue(5));
    EXPECT_EQ(stored.values.at("score"), engine::PreferenceValue(310));
}

}  // namespace
}  // namespace app::testing
