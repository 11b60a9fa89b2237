/*
 * Opens a PreferenceStore on files that are cut short, malformed or unreadable and checks what it
 * recovers and what it leaves on disk. A damaged file is expected to be kept under a numbered
 * name, its readable entries written back at once, and a single warning logged. The remaining
 * tests cover a path that cannot be read as a file, a write-back that fails, and repeated damage.
 * Stores are closed by leaving a scope, since closing also saves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDirectory.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using namespace std::string_literals;

using testing::TempDirectory;

// One damaged file and exactly the entries that must come out of it, no more and no fewer.
struct DamageCase {
    const char* name;
    std::string contents;
    PreferenceValues recovered;
};

// Named by its case, so test listings do not print the bytes of the struct.
void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.name; }

class DamagedFileTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFileTest, IsKeptAsideAndItsReadableEntriesSurvive) {
    const DamageCase& damage = GetParam();
    TempDirectory directory;
    // Must be written before the store is constructed, because loading and recovery happen in the
    // constructor.
    directory.Write("preferences.json", damage.contents);
    const std::filesystem::path kept = directory.path() / "preferences.json.damaged-1";
    {
        Log::Capture log;
        PreferenceStore store(directory.path());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, Log::Level::Warning);
        EXPECT_NE(log.lines()[0].text.find(kept.string()), std::string::npos) << log.lines()[0].text;
        for (const auto& entry : damage.recovered) EXPECT_TRUE(store.HasKey(entry.first)) << entry.first;
        // The cases that contain this key give it a value that must be dropped, so it may appear
        // in none of them.
        EXPECT_FALSE(store.HasKey("score"));
        // On disk while the store is still open: a crash from here on keeps what was recovered.
        const ParsedPreferenceFile rewritten = ParsePreferenceFile(directory.Read("preferences.json"));
        EXPECT_EQ(rewritten.problem, "");
        EXPECT_EQ(rewritten.values, damage.recovered);
    }
    // The copy set aside must match the original byte for byte, including what could not be read.
    EXPECT_EQ(TempDirectory::ReadFile(kept), damage.contents);

    // The rewritten file is whole, so a second start has nothing to warn about.
    Log::Capture log;
    PreferenceStore reopened(directory.path());
    EXPECT_TRUE(log.lines().empty());
}

// The type counts in comparisons: 3 is stored as an int and 0.5f as a float.
const PreferenceValues kLevelOnly{{"level", 3}};
const PreferenceValues kLevelAndVolume{{"level", 3}, {"FxValue", 0.5f}};

// The s suffix on the first case keeps its leading zero byte, which would otherwise end the string
// at once. In values_of_no_stored_type, e and f lie just outside what an int can hold or beyond,
// and are skipped while the later FxValue survives. In float_out_of_range, 1e39 exceeds the
// largest float, about 3.4e38, so the valid sword after it is lost too.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        DamageCase{"garbage", "\x00\xFF{{garbage"s, {}}, DamageCase{"empty", "", {}},
        DamageCase{"not_an_object", R"([{"level": 3}])", {}},
        DamageCase{"cut_inside_a_text", R"({"level": 3, "FxValue": 0.5, "name": "shi)", kLevelAndVolume},
        DamageCase{"cut_after_a_comma", "{\"level\": 3, \"FxValue\": 0.5,", kLevelAndVolume},
        // "score" may have lost digits, so it is not trusted.
        DamageCase{"cut_inside_a_number", R"({"level": 3, "score": 12)", kLevelOnly},
        DamageCase{"text_after_the_object", R"({"level": 3} and more)", kLevelOnly},
        DamageCase{"values_of_no_stored_type",
                   R"({"level": 3, "score": [1, 2], "a": {"b": 1}, "c": true, "d": null,
                       "e": 4294967296, "f": -2147483649, "FxValue": 0.5})",
                   kLevelAndVolume},
        // Too large for a float: the reader cannot go past it.
        DamageCase{"float_out_of_range", R"({"level": 3, "FxValue": 1e39, "sword": 2})", kLevelOnly}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(DamagedFile, AnUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
    TempDirectory directory;
    // A directory under the file's name makes reading fail whatever the user's permissions.
    std::filesystem::create_directory(directory.path() / "preferences.json");
    Log::Capture log;
    {
        PreferenceStore store(directory.path());
        EXPECT_EQ(log.Count("preferences.json.damaged-1"), 1);
        EXPECT_FALSE(store.HasKey("level"));
        store.SetInt("level", 2);
        // Works only because the directory has been moved away and the name is free again.
        EXPECT_EQ(store.Save(), std::nullopt);
    }
    EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "preferences.json.damaged-1"));
    EXPECT_EQ(PreferenceStore(directory.path()).GetInt("level"), 2);
}

// Until the recovered entries replace it, the damaged file stays where the next start looks.
TEST(DamagedFile, AFailedWriteBackLeavesTheDamagedFileInPlaceAndSavesLater) {
    TempDirectory directory;
    const std::string damaged = R"({"level": 3, "score": 12)";
    directory.Write("preferences.json", damaged);
    const std::filesystem::path obstacle = directory.path() / "preferences.json.tmp";
    // A directory under the temporary file's name blocks the write-back until it is removed.
    std::filesystem::create_directory(obstacle);
    Log::Capture log;
    {
        PreferenceStore store(directory.path());
        ASSERT_EQ(log.lines().size(), 1u);
        // Only level counts as recovered; score ends where the file was cut.
        EXPECT_NE(log.lines()[0].text.find("1 entries recovered, not saved yet"), std::string::npos)
            << log.lines()[0].text;
        EXPECT_EQ(directory.Read("preferences.json"), damaged);
        // Both names hold the damaged bytes, so setting aside is a copy here and not a move.
        EXPECT_EQ(directory.Read("preferences.json.damaged-1"), damaged);
        // Removed before the scope ends, so that the save made on closing can succeed.
        std::filesystem::remove(obstacle);
    }
    EXPECT_EQ(PreferenceStore(directory.path()).GetInt("level"), 3);
    // Still just the first warning: neither the late save nor the reopening logged anything.
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST(DamagedFile, EarlierDamagedFilesAreNeverOverwritten) {
    TempDirectory directory;
    for (const char* contents : {"first", "second"}) {
        directory.Write("preferences.json", contents);
        Log::Capture log;
        // Closes at the end of each round, before the next damaged file is written. The second
        // round finds damaged-1 taken and must move on to damaged-2.
        PreferenceStore store(directory.path());
    }
    EXPECT_EQ(directory.Read("preferences.json.damaged-1"), "first");
    EXPECT_EQ(directory.Read("preferences.json.damaged-2"), "second");
}

}  // namespace
}  // namespace engine
