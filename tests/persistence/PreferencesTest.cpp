/*
 * Checks how the progress record and the key-value store beneath it start, save, reload and
 * recover from damaged files. The fixture stacks a temporary directory, a store over it and a
 * record over the store; Restart() rebuilds the upper two, while OnDisk() parses the file
 * directly, so memory and disk can be compared. The record keeps its own copy of the values: a
 * change made in the store reaches it only through Load() or Reset(), and a setter writes the
 * record back over the store and flushes it. The last two tests do without the fixture, one to
 * make saving fail and one to use the shared instance.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/TempDirectory.h"
#include "persistence/PreferenceKeys.h"
#include "persistence/Preferences.h"

namespace persistence {
namespace {

using engine::PreferenceStore;
using engine::PreferenceValues;

// A snapshot of the eight saved values, so that one comparison covers them all. Since each is an
// int, a swapped pair in a braced list still compiles; keep the order here, in ProgressOf() and in
// the expected lists the same. SortPanelUnlock is left out because it is not saved.
struct Progress {
    int level, levelUnlock, score, rateUs, swordSelected, sword1Unlock, sword2Unlock, control;
    bool operator==(const Progress&) const = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, which then name each
// value. It must stay in the namespace of Progress to be found.
void PrintTo(const Progress& p, std::ostream* out) {
    *out << "level " << p.level << ", levelUnlock " << p.levelUnlock << ", score " << p.score << ", rateUs "
         << p.rateUs << ", swordSelected " << p.swordSelected << ", sword1Unlock " << p.sword1Unlock
         << ", sword2Unlock " << p.sword2Unlock << ", control " << p.control;
}

Progress ProgressOf(const Preferences& p) {
    return {p.Level(),         p.LevelUnlock(),  p.Score(),        p.RateUs(),
            p.SwordSelected(), p.Sword1Unlock(), p.Sword2Unlock(), p.Control()};
}

// A data directory and the record over it; Restart() ends the process's view and opens it again.
class PreferencesTest : public ::testing::Test {
  protected:
    PreferencesTest() { Restart(); }

    void Restart() {
        // The record works on the store, so it goes first and comes back last. Resetting both
        // before the new store opens makes sure the values are read from the file again.
        preferences.reset();
        store.reset();
        store.emplace(directory.path());
        preferences.emplace(*store);
    }

    // The file as a fresh process would read it now.
    PreferenceValues OnDisk() const {
        const engine::ParsedPreferenceFile parsed =
            engine::ParsePreferenceFile(directory.Read("preferences.json"));
        // EXPECT and not ASSERT, because ASSERT's bare return does not compile in a function that
        // returns a value.
        EXPECT_EQ(parsed.problem, "");
        return parsed.values;
    }

    // Members are destroyed in reverse order: the record, then the store, then the directory they
    // use. Keep the declarations in this order.
    engine::testing::TempDirectory directory;
    std::optional<PreferenceStore> store;
    std::optional<Preferences> preferences;
};

TEST_F(PreferencesTest, FirstRunStartsAtTheBeginning) {
    EXPECT_EQ(ProgressOf(*preferences), (Progress{1, 1, 0, 1, 1, 0, 0, 1}));
    EXPECT_EQ(preferences->SortPanelUnlock(), 0);
}

TEST_F(PreferencesTest, SettingAnyPropertyFlushesAllEightProgressKeys) {
    struct Case {
        const char* property;
        std::function<void(Preferences&)> set;
        const char* key;  // nullptr: held in memory only
    };
    const Case cases[] = {
        {"Level", [](Preferences& p) { p.SetLevel(2); }, "level"},
        {"LevelUnlock", [](Preferences& p) { p.SetLevelUnlock(2); }, "levelUnlock"},
        {"Score", [](Preferences& p) { p.SetScore(2); }, "score"},
        {"RateUs", [](Preferences& p) { p.SetRateUs(2); }, "rateUs"},
        {"SwordSelected", [](Preferences& p) { p.SetSwordSelected(2); }, "swordSelected"},
        {"Sword1Unlock", [](Preferences& p) { p.SetSword1Unlock(2); }, "sword1Unlock"},
        {"Sword2Unlock", [](Preferences& p) { p.SetSword2Unlock(2); }, "sword2Unlock"},
        {"Control", [](Preferences& p) { p.SetControl(2); }, "control"},
        {"SortPanelUnlock", [](Preferences& p) { p.SetSortPanelUnlock(2); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // Empties the file as well as the store and then reloads the record, which puts it back at
        // its defaults. Without this the 2 set by the previous case would still be in the record
        // and on disk.
        store->DeleteAll();
        ASSERT_EQ(store->Save(), std::nullopt);
        preferences->Load();
        // Another writer's value for a progress key is overwritten by the record's own.
        store->SetInt("score", 999);
        c.set(*preferences);
        // The whole map is compared, so an extra key on disk fails as well as a missing one. The
        // score is 0 here although the store held 999, because the setter writes the record's own
        // value.
        PreferenceValues expected{{"level", 1},        {"levelUnlock", 1},   {"score", 0},
                                  {"rateUs", 1},       {"swordSelected", 1}, {"sword1Unlock", 0},
                                  {"sword2Unlock", 0}, {"control", 1}};
        // 2 is the default of none of the eight, so the change is visible for each. With no key
        // the map stays as it is: the setter still flushes, but its own value must not appear in
        // the file.
        if (c.key) expected[c.key] = 2;
        EXPECT_EQ(OnDisk(), expected);
    }
}

TEST_F(PreferencesTest, SavingAlsoMakesPendingDirectKeysDurable) {
    // These two writes go straight to the store and are not saved here. The setter below flushes
    // the entire store and takes them along.
    Write(*store, keys::kSwordUnlockLevel1, 1);
    Write(*store, keys::kMusicValue, 0.5f);
    preferences->SetScore(40);
    const PreferenceValues onDisk = OnDisk();
    EXPECT_EQ(onDisk.at("swordunlocklvl1"), engine::PreferenceValue(1));
    EXPECT_EQ(onDisk.at("MusicValue"), engine::PreferenceValue(0.5f));
}

TEST_F(PreferencesTest, SortPanelUnlockLastsUntilTheProcessEnds) {
    preferences->SetSortPanelUnlock(1);
    EXPECT_EQ(preferences->SortPanelUnlock(), 1);
    // Saving another property must not disturb the value in memory; only the restart returns it to
    // 0, while the score of 5 comes back from disk.
    preferences->SetScore(5);
    EXPECT_EQ(preferences->SortPanelUnlock(), 1);
    Restart();
    EXPECT_EQ(preferences->SortPanelUnlock(), 0);
    EXPECT_EQ(preferences->Score(), 5);
}

TEST_F(PreferencesTest, AnEarlierRunsValuesReadTheSameWayAndControlSurvivesEverySave) {
    directory.Write("preferences.json", engine::testing::TempDirectory::ReadFile(
                                            std::filesystem::path(KUROKUMO_TEST_DIR) / "earlier-run.json"));
    // The fixture's constructor has already opened a store over the empty directory, so it must be
    // opened again to see the copied file.
    Restart();
    EXPECT_EQ(ProgressOf(*preferences), (Progress{4, 6, 2500, 9, 3, 1, 0, 7}));
    // Both readers get the stored 3. They differ only when nothing is stored, where the options
    // panel reads 1 and the player 0.
    EXPECT_EQ(Read(*store, keys::kDifficultyForOptions), 3);
    EXPECT_EQ(Read(*store, keys::kDifficultyForPlayer), 3);
    EXPECT_EQ(Read(*store, keys::kMusicValue), 0.75f);
    EXPECT_EQ(Read(*store, keys::kFxValue), 0.25f);
    EXPECT_EQ(Read(*store, keys::kLevel4), 4);
    EXPECT_EQ(Read(*store, keys::kSwordUnlockLevel1), 1);

    // Goes through a setter, a plain save and a reset before restarting. Control is 7 in the file
    // and 1 by default, so any step that dropped or defaulted it would show.
    preferences->SetLevel(5);
    preferences->Save();
    preferences->Reset();
    Restart();
    EXPECT_EQ(preferences->Control(), 7);
    EXPECT_EQ(OnDisk().at("control"), engine::PreferenceValue(7));
}

TEST_F(PreferencesTest, MissingSettingsReadWithEachReadersDefault) {
    EXPECT_EQ(Read(*store, keys::kDifficultyForOptions), 1) << "the options panel shows easy";
    EXPECT_EQ(Read(*store, keys::kDifficultyForPlayer), 0) << "the hero keeps his scene health";
    EXPECT_EQ(Read(*store, keys::kMusicValue), 1.0f);
    EXPECT_EQ(Read(*store, keys::kFxValue), 1.0f) << "no reader starts silent";
    EXPECT_EQ(Read(*store, keys::kLevel4), 0);
    EXPECT_EQ(Read(*store, keys::kSwordUnlockLevel1), 0);
}

TEST_F(PreferencesTest, AStoredSwordOutsideTheListReadsAsTheFirst) {
    // Swords run from 1 to 4, so 0 and 5 are the nearest values outside. The two extremes catch a
    // range check that does arithmetic first, as subtracting 1 from the smallest int overflows.
    const int stored[] = {0, 5, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    for (int sword : stored) {
        store->SetInt("swordSelected", sword);
        preferences->Load();
        EXPECT_EQ(preferences->SwordSelected(), 1) << sword;
    }
    store->SetInt("swordSelected", 4);
    preferences->Load();
    EXPECT_EQ(preferences->SwordSelected(), 4);
}

TEST_F(PreferencesTest, BadFilesStartFromDefaultsAndKeepWhatCanBeRead) {
    struct Case {
        const char* name;
        const char* contents;
        int level, levelUnlock, score;
    };
    // The first literal is split because a hex escape would otherwise swallow the E that follows.
    // In the truncated text the first two values are kept, but the last, with no closing brace
    // after it, falls back to 1. In the third, 3.0 is not an integer and "5" is text, so both read
    // as 1 while 1200 stays.
    const Case cases[] = {
        {"garbage",
         "\x7F"
         "ELF not preferences",
         1, 1, 0},
        {"truncated", R"({"levelUnlock": 5, "score": 1200, "level": 4)", 1, 5, 1200},
        {"wrong types", R"({"level": 3.0, "levelUnlock": "5", "score": 1200})", 1, 1, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old store is closed before the file is replaced, so nothing it does on closing can
        // touch the new contents.
        preferences.reset();
        store.reset();
        directory.Write("preferences.json", c.contents);
        engine::Log::Capture log;
        Restart();
        EXPECT_EQ(preferences->Level(), c.level);
        EXPECT_EQ(preferences->LevelUnlock(), c.levelUnlock);
        EXPECT_EQ(preferences->Score(), c.score);
        EXPECT_EQ(preferences->RateUs(), 1);
    }
}

TEST_F(PreferencesTest, ResetRereadsTheStoreAndDeletesNothing) {
    preferences->SetScore(300);
    store->SetInt("level", 6);  // as another writer would
    preferences->Reset();
    EXPECT_EQ(preferences->Level(), 6);
    EXPECT_EQ(preferences->Score(), 300);
    // Nothing saves after the direct SetInt above, so the 6 on disk has to come from Reset(),
    // which flushes the store as well as rereading it.
    EXPECT_EQ(OnDisk().at("level"), engine::PreferenceValue(6));
}

TEST(PreferencesSave, AFailedFlushIsReportedNotSwallowed) {
    engine::testing::TempDirectory directory;
    directory.Write("occupied", "");
    engine::Log::Capture log;
    {
        // A plain file stands where the store expects its directory, so the save cannot succeed.
        PreferenceStore store(directory.path() / "occupied");
        Preferences preferences(store);
        preferences.SetLevel(2);
        // Counted while the store and the record are still alive, so the one message belongs to
        // the setter. The new level stays in memory even though it was not saved.
        EXPECT_EQ(log.Count("progress not saved"), 1);
        EXPECT_EQ(preferences.Level(), 2);
    }
}

TEST(PreferencesInstance, IsOneRecordLoadedFromTheChosenDataDirectory) {
    engine::testing::TempDirectory directory;
    directory.Write("preferences.json", R"({"level": 5, "Difficulty": 2})");
    // Must come before the first Instance() call, because the record is loaded once and shared
    // from then on.
    Preferences::UseDataDirectory(directory.path());
    Preferences& first = Preferences::Instance();
    EXPECT_EQ(&first, &Preferences::Instance());
    EXPECT_EQ(first.Level(), 5);
    EXPECT_EQ(Read(first.store(), keys::kDifficultyForPlayer), 2);
}

}  // namespace
}  // namespace persistence
