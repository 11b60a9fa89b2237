// A crash leaves a report in the data directory, and the next start says where it is, once.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "GameProcess.h"
#include "app/CrashReport.h"
#include "engine/prefs/TempDirectory.h"

namespace app::testing {
namespace {

using engine::testing::TempDirectory;

// The frame count is far more than a test waits for, so the run doesn't finish before its signal
// arrives. The trace file is there to show from outside that frames are being run.
GameStart LongRun(const TempDirectory& directory) {
    return {{"--headless", "--frames", "100000000", "--data-dir", directory.path().string(), "--trace",
             (directory.path() / "trace.jsonl").string()},
            {}};
}

void WaitForFirstFrame(GameProcess& game, const TempDirectory& directory) {
    // The first newline means that one whole trace line is written, so startup is over and a
    // signal lands in the running game. Checking running() as well ends the loop if the game dies
    // early.
    while (game.running() && directory.Read("trace.jsonl").find('\n') == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(game.running()) << "the game ended by itself: " << game.Stderr();
}

TEST(CrashReport, AFatalSignalLeavesAReportThatTheNextStartNamesOnce) {
    struct Case {
        int signal;
        std::string line;
    };
    for (const Case& c : {Case{SIGSEGV, "signal: 11 SIGSEGV"}, Case{SIGABRT, "signal: 6 SIGABRT"}}) {
        SCOPED_TRACE(c.line);
        // A new directory for each signal, so the report of the first can't pass for that of the
        // second.
        TempDirectory directory;
        {
            GameProcess game(LongRun(directory), directory.path());
            WaitForFirstFrame(game, directory);
            game.Signal(c.signal);
            // For SIGSEGV this is 128 + 11 = 139. A game that wrote its report and then exited
            // with an ordinary code of its own would fail here.
            EXPECT_EQ(game.Wait(), 128 + c.signal) << "the game must still die of the signal";
        }
        // Read before the next start, because that start puts the report under its "seen" name.
        const std::string report = directory.Read(kCrashReportName);
        EXPECT_NE(report.find("kurokumo crashed\nversion: kurokumo "), std::string::npos) << report;
        EXPECT_NE(report.find(c.line), std::string::npos) << report;
        EXPECT_NE(report.find("last log lines:\n"), std::string::npos) << report;

        GameProcess next({{"--headless", "--frames", "2", "--data-dir", directory.path().string()}, {}},
                         directory.path());
        EXPECT_EQ(next.Wait(), 0);
        const std::string seen = (directory.path() / kSeenCrashReportName).string();
        EXPECT_NE(next.Stderr().find("the last run crashed; its report is " + seen), std::string::npos)
            << next.Stderr();
        // The report must keep its full text under the new name, as the message has just sent the
        // user there.
        EXPECT_EQ(directory.Read(kSeenCrashReportName), report);

        // A third start in the same directory finds only the seen report and must say nothing.
        GameProcess third({{"--headless", "--frames", "2", "--data-dir", directory.path().string()}, {}},
                          directory.path());
        EXPECT_EQ(third.Wait(), 0);
        EXPECT_EQ(third.Stderr().find("crashed"), std::string::npos) << "told twice: " << third.Stderr();
    }
}

TEST(CrashReport, AKilledOrFinishedRunLeavesNoReport) {
    TempDirectory directory;
    {
        GameProcess game(LongRun(directory), directory.path());
        WaitForFirstFrame(game, directory);
        // SIGKILL can't be caught, so the game gets no chance to write a report.
        game.Kill();
        game.Wait();
    }
    // Uses the killed run's directory, so this one start covers both cases: it would announce a
    // report left by the kill, and its own normal end must leave none.
    GameProcess finished({{"--headless", "--frames", "2", "--data-dir", directory.path().string()}, {}},
                         directory.path());
    EXPECT_EQ(finished.Wait(), 0);
    EXPECT_FALSE(std::filesystem::exists(directory.path() / kCrashReportName));
    EXPECT_EQ(finished.Stderr().find("crashed"), std::string::npos);
}

}  // namespace
}  // namespace app::testing
