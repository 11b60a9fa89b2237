// What stands where the preference file should be is not always a file the store may read: a
// named pipe would block the start for good, a link to an endless device would eat all memory.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "TempDirectory.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using testing::TempDirectory;
namespace fs = std::filesystem;

// A valid preference file of exactly `bytes` bytes.
std::string FileOfSize(std::size_t bytes) {
    // The fixed parts take 21 and 3 bytes, so a size of 1048576 gets 1048552 letters of padding.
    // The subtraction is unsigned: a size below 24 would wrap round to a huge count.
    const std::string head = R"({"level": 3, "pad": ")";
    const std::string tail = "\"}\n";
    return head + std::string(bytes - head.size() - tail.size(), 'x') + tail;
}

struct RefusedCase {
    // Becomes part of the test's name, so it keeps to letters, digits and underscores and must
    // differ from case to case.
    const char* name;
    // Runs before the store is built, so the obstacle is already there when the constructor looks
    // for its file.
    std::function<void(const fs::path& file)> place;
    const char* said;  // what the warning calls it
    // Gets the path the obstacle was moved to, not the one it was placed at, and runs after the
    // first store is gone.
    std::function<bool(const fs::path& kept)> keptIntact;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. Failures then show the case name instead of the raw bytes of the struct.
void PrintTo(const RefusedCase& refused, std::ostream* out) { *out << refused.name; }

class RefusedFileTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedFileTest, IsSetAsideUnreadAndTheStoreStartsOnDefaults) {
    const RefusedCase& refused = GetParam();
    TempDirectory directory;
    const fs::path file = directory.path() / "preferences.json";
    refused.place(file);
    // Must stand before the store is built, because the warning is expected from the constructor.
    Log::Capture log;
    {
        PreferenceStore store(directory.path());
        // An ASSERT, since the lines below index the first entry and would read past the end of an
        // empty log.
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0].text;
        EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
        EXPECT_NE(line.find(refused.said), std::string::npos) << line;
        EXPECT_NE(line.find("kept as " + file.string() + ".damaged-1"), std::string::npos) << line;
        // The oversized file is valid and does hold a level, so a missing key shows that its
        // contents were not taken over.
        EXPECT_FALSE(store.HasKey("level"));
        // Already replaced by an ordinary file, so the next start finds no trap.
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
        store.SetInt("level", 2);
    }
    // The store has been destroyed by now and no Save() was called, so level 2 has to reach the
    // disk without one for the next line to find it.
    EXPECT_TRUE(refused.keptIntact(directory.path() / "preferences.json.damaged-1"));
    EXPECT_EQ(PreferenceStore(directory.path()).GetInt("level"), 2);
    // Still the one warning from the first start: the second store found an ordinary file and had
    // nothing to report.
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedFileTest,
    ::testing::Values(
        RefusedCase{"named_pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
                    "is a named pipe, not a regular file",
                    [](const fs::path& kept) { return fs::is_fifo(fs::symlink_status(kept)); }},
        RefusedCase{"link_to_an_endless_device",
                    [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
                    "is a character device, not a regular file",
                    [](const fs::path& kept) {
                        // Both calls look at the link itself. Following it would report the
                        // device, and reading through it would never come to an end.
                        return fs::is_symlink(fs::symlink_status(kept)) && fs::read_symlink(kept) == "/dev/zero";
                    }},
        RefusedCase{"larger_than_the_limit",
                    [](const fs::path& file) {
                        // One byte over the limit and otherwise well formed, so size is the sole
                        // reason to refuse it.
                        TempDirectory::WriteFile(file, FileOfSize(PreferenceStore::kMaxFileBytes + 1));
                    },
                    "holds more than the 1048576 bytes",
                    [](const fs::path& kept) {
                        // Comparing the whole contents shows that the file was moved as it was,
                        // neither cut short nor rewritten.
                        return TempDirectory::ReadFile(kept) == FileOfSize(PreferenceStore::kMaxFileBytes + 1);
                    }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

// Together with the case one byte larger, this pins the limit as inclusive: 1048576 bytes are
// read, 1048577 are set aside.
TEST(RefusedFile, AFileOfExactlyTheLimitIsRead) {
    TempDirectory directory;
    directory.Write("preferences.json", FileOfSize(PreferenceStore::kMaxFileBytes));
    Log::Capture log;
    EXPECT_EQ(PreferenceStore(directory.path()).GetInt("level"), 3);
    EXPECT_TRUE(log.lines().empty());
}

TEST(RefusedFile, PreferencesTooLargeToReadBackAreNotWritten) {
    TempDirectory directory;
    Log::Capture log;
    PreferenceStore store(directory.path());
    store.SetInt("level", 3);
    ASSERT_EQ(store.Save(), std::nullopt);
    // The value alone fills the limit, so the key and the JSON around it push the file over.
    store.SetString("pad", std::string(PreferenceStore::kMaxFileBytes, 'x'));
    const std::optional<std::string> error = store.Save();
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("more than the 1048576"), std::string::npos) << *error;
    // A second store reads what is on disk: the refused save must not have put the large value
    // there.
    EXPECT_FALSE(PreferenceStore(directory.path()).HasKey("pad"));
    // The refused save leaves the value in memory, so it has to be deleted before the store fits
    // the limit and can save again.
    store.DeleteKey("pad");
    EXPECT_EQ(store.Save(), std::nullopt);
}

// A save writes a temporary beside the file first; a name left over from a crashed save, or put
// there by anyone, is replaced rather than written through.
TEST(RefusedFile, WhatHoldsTheTemporaryNameIsReplacedNeverWrittenThrough) {
    struct Case {
        const char* name;
        // The second path is a file in another directory, which the link case uses as its target.
        std::function<void(const fs::path& temporary, const fs::path& outside)> place;
    };
    const Case cases[] = {
        {"half a save", [](const fs::path& temporary, const fs::path&) { TempDirectory::WriteFile(temporary, "{\"le"); }},
        {"named pipe", [](const fs::path& temporary, const fs::path&) { ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0); }},
        {"link out of the directory",
         [](const fs::path& temporary, const fs::path& outside) { fs::create_symlink(outside, temporary); }},
    };
    for (const Case& c : cases) {
        // Fresh directories for each case, so nothing left by one can help or hinder the next.
        TempDirectory directory;
        TempDirectory elsewhere;
        const fs::path outside = elsewhere.path() / "notes.txt";
        TempDirectory::WriteFile(outside, "not the game's");
        c.place(directory.path() / "preferences.json.tmp", outside);
        {
            PreferenceStore store(directory.path());
            store.SetInt("level", 4);
            EXPECT_EQ(store.Save(), std::nullopt) << c.name;
        }
        EXPECT_EQ(PreferenceStore(directory.path()).GetInt("level"), 4) << c.name;
        // Does not follow links, so a link that was itself renamed into place would fail here even
        // if reading through it gave level 4.
        EXPECT_EQ(fs::symlink_status(directory.path() / "preferences.json").type(), fs::file_type::regular) << c.name;
        // Opening the temporary name for writing without removing it first would follow the link
        // and overwrite this file.
        EXPECT_EQ(TempDirectory::ReadFile(outside), "not the game's") << c.name;
    }
}

}  // namespace
}  // namespace engine
