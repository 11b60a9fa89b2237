// `--record FILE` writes a windowed run's input as a timeline that replays the run to the same end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "engine/prefs/TempDirectory.h"

namespace app::testing {
namespace {

// Plays the same scripted input through the game as child processes and compares how the runs end.
// The windowed run writes a recording, then HeadlessEnd runs the script and the recording without
// a window, and the two captured outputs must match. The runs share this frame count, because a
// run of another length would end in another state. The second test covers a recording path that
// cannot be opened.
constexpr const char* kFrames = "180";

// A file that cannot be opened reads as empty text, so callers have to check for content
// themselves.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The last line of a headless run: frames, game time and the hash of where everything is.
std::string HeadlessEnd(const std::string& input, const std::filesystem::path& directory) {
    // Each run gets a folder of its own, so neither its output nor its saved data can reach the
    // other run.
    std::filesystem::create_directories(directory);
    GameProcess game({{"--headless", "--scene", "Practice", "--frames", kFrames, "--input", input, "--data-dir",
                       directory.string()},
                      {}},
                     directory);
    // Waiting comes first because the output is complete only once the game has exited. A fatal
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(game.Wait(), 0) << game.Stderr();
    return Read(directory / "stdout");
}

TEST(RecordReplay, AWindowedRunsRecordingReplaysToTheSameEndState) {
    engine::testing::TempDirectory directory;
    const std::string script = KUROKUMO_TEST_DIR "/fixtures/walk-turn-jump-hit.json";
    const std::string recording = (directory.path() / "recorded.json").string();
    GameStart windowed{{"--scene", "Practice", "--frames", kFrames, "--input", script, "--record", recording,
                        "--data-dir", directory.path().string()},
                       {{"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}}};
    windowed.environment["XDG_RUNTIME_DIR"] = directory.path().string();
    windowed.environment["LSAN_OPTIONS"] = "detect_leaks=0";
    {
        GameProcess game(windowed, directory.path());
        ASSERT_EQ(game.Wait(), 0) << game.Stderr();
    }
    // Read only after the game has exited, when the recording is finished.
    const std::string recorded = Read(recording);
    EXPECT_NE(recorded.find("\"LeftShift\""), std::string::npos) << recorded;
    EXPECT_NE(recorded.find("\"tap\""), std::string::npos) << recorded;
    const std::string original = HeadlessEnd(script, directory.path() / "original");
    // Without this check two runs that printed nothing would compare equal and pass.
    ASSERT_NE(original.find("frames 180"), std::string::npos) << original;
    EXPECT_EQ(HeadlessEnd(recording, directory.path() / "replayed"), original);
}

TEST(RecordReplay, ARecordingThatCannotBeWrittenIsABadArgument) {
    engine::testing::TempDirectory directory;
    // The folder in this path is never created, so the file cannot be opened.
    GameProcess game({{"--headless", "--frames", "2", "--scene", "Sandbox", "--record",
                       (directory.path() / "no-such-folder" / "x.json").string()},
                      {}},
                     directory.path());
    EXPECT_EQ(game.Wait(), 2);
    EXPECT_NE(game.Stderr().find("cannot write the recording"), std::string::npos) << game.Stderr();
}

}  // namespace
}  // namespace app::testing
