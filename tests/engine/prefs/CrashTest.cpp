#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

[[noreturn]] void WriteForever(const std::filesystem::path& directory) {
    PreferenceStore store(directory);
    for (;;) {
        const int counter = store.GetInt("counter") + 1;
        store.SetInt("counter", counter);
        store.SetString("filler", FillerFor(counter));
        if (store.Save()) ::_exit(1);
    }
}

TEST(Crash, AKilledWriterAlwaysLeavesAFileThatLoadsWithEverySavedWrite) {
    TempDirectory directory;
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int lastCounter = 0;
    for (int round = 0; round < 300; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(directory.path());
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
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
