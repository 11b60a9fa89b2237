#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <random>
#include <string>

#include "TempDirectory.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using testing::TempDirectory;

// Large enough that writing the file takes many pages, so a kill often lands inside a write.
std::string FillerFor(int counter) {
    return std::string(20000 + counter % 5000, static_cast<char>('a' + counter % 26));
}

// Tells the parent through `ready` once the store is open, so the kill lands among the writes
// rather than in the child's start-up.
[[noreturn]] void WriteForever(const std::filesystem::path& directory, int ready) {
    PreferenceStore store(directory);
    if (::write(ready, "r", 1) != 1) ::_exit(1);
    for (;;) {
        const int counter = store.GetInt("counter") + 1;
        store.SetInt("counter", counter);
        store.SetString("filler", FillerFor(counter));
        if (store.Save()) ::_exit(1);
    }
}

// How long one save of the writer's size takes on this machine; the kill delays scale with it so
// that kills land before, inside and after saves however fast the disk syncs.
std::chrono::microseconds TimeOneSave(const std::filesystem::path& directory) {
    constexpr int kSaves = 5;
    PreferenceStore store(directory);
    const auto start = std::chrono::steady_clock::now();
    for (int counter = 1; counter <= kSaves; ++counter) {
        store.SetInt("counter", counter);
        store.SetString("filler", FillerFor(counter));
        EXPECT_EQ(store.Save(), std::nullopt);
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) /
           kSaves;
}

TEST(Crash, AKilledWriterAlwaysLeavesAFileThatLoadsWithEverySavedWrite) {
    TempDirectory directory;
    const auto saveTime = TimeOneSave(directory.path() / "timing");
    const auto longestDelay =
        std::clamp(2 * saveTime, std::chrono::microseconds(300), std::chrono::microseconds(10000));
    std::mt19937 random(20240601);
    std::uniform_int_distribution<long> delayMicroseconds(0, longestDelay.count());
    int lastCounter = 0;
    for (int round = 0; round < 250; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(directory.path(), ready[1]);
        char signal = 0;
        const ssize_t got = ::read(ready[0], &signal, 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_EQ(got, 1) << "the writer did not start in round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;

        Log::Capture log;
        PreferenceStore store(directory.path());
        ASSERT_TRUE(log.lines().empty()) << "round " << round << ": " << log.lines()[0].text;
        const int counter = store.GetInt("counter");
        ASSERT_GE(counter, lastCounter) << "a saved write was lost in round " << round;
        if (counter > 0) {
            ASSERT_EQ(store.GetString("filler"), FillerFor(counter)) << "round " << round;
        }
        lastCounter = counter;
    }
    EXPECT_GT(lastCounter, 0);
}

}  // namespace
}  // namespace engine
