/*
 * Exercises PreferenceStore through its public calls against a temporary directory, mostly by
 * writing in one store, closing it and reading in another. Setters change values in memory; Save
 * or closing the store puts pending changes on disk. Getters return the caller's default when a
 * key is absent or holds another type. Save reports failure through its return value, while
 * refused writes and failures on closing go to the log, which the fixture captures.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

using namespace std::string_literals;

using testing::TempDirectory;

// The capture lasts for the whole test, so line counts include what each store opened in it has
// logged.
class PreferenceStoreTest : public ::testing::Test {
  protected:
    TempDirectory directory;
    Log::Capture log;
};

TEST_F(PreferenceStoreTest, FirstRunReadsDefaultsAndWritesNoFileUntilSomethingIsSet) {
    {
        PreferenceStore store(directory.path());
        EXPECT_FALSE(store.HasKey("level"));
        EXPECT_EQ(store.GetInt("level"), 0);
        EXPECT_EQ(store.GetInt("level", 1), 1);
        EXPECT_EQ(store.GetFloat("FxValue"), 0.0f);
        EXPECT_EQ(store.GetFloat("FxValue", 1.0f), 1.0f);
        EXPECT_EQ(store.GetString("name", "none"), "none");
        // With nothing pending, Save succeeds without creating a file, and so does the close that
        // follows.
        EXPECT_EQ(store.Save(), std::nullopt);
    }
    EXPECT_TRUE(directory.Names().empty());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PreferenceStoreTest, ValuesKeepTheirTypeAcrossARestart) {
    {
        PreferenceStore store(directory.path());
        store.SetInt("int", std::numeric_limits<int>::min());
        store.SetInt("whole float", 3);
        // Replaces the int stored under the same key. The file must then hold the 3 in a form that
        // reads back as a float.
        store.SetFloat("whole float", 3.0f);
        store.SetFloat("float", 0.1f);
        store.SetString("text", "line\n\"quoted\"\t\xE5\xBF\x8D");
        ASSERT_EQ(store.Save(), std::nullopt);
    }
    PreferenceStore store(directory.path());
    EXPECT_EQ(store.GetInt("int", 7), std::numeric_limits<int>::min());
    // The default differs from the stored value, so a lost key or a changed type would show up as
    // 7.
    EXPECT_EQ(store.GetFloat("whole float", 7.0f), 3.0f);
    EXPECT_EQ(store.GetFloat("float"), 0.1f);
    EXPECT_EQ(store.GetString("text"), "line\n\"quoted\"\t\xE5\xBF\x8D");
    EXPECT_TRUE(log.lines().empty());
}

// No conversion takes place between types, not even from 5 to 5.0f. A getter of the wrong type
// returns the default, while HasKey is true whatever type is stored.
TEST_F(PreferenceStoreTest, AKeyReadWithAnotherTypeGivesTheCallersDefault) {
    directory.Write("preferences.json", R"({"i": 5, "f": 5.0, "s": "5"})");
    PreferenceStore store(directory.path());
    EXPECT_EQ(store.GetInt("i", -1), 5);
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store.GetFloat("f", -1.0f), 5.0f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetString("s", "d"), "5");
    EXPECT_TRUE(store.HasKey("f"));
}

// Each block is one run of the program. Only the first calls Save; the second and third leave
// their changes to the closing of the store.
TEST_F(PreferenceStoreTest, UnsavedWritesAndDeletesBecomeDurableWhenTheStoreCloses) {
    {
        PreferenceStore store(directory.path());
        store.SetInt("kept", 1);
        store.SetInt("deleted", 2);
        store.SetInt("cleared", 3);
        ASSERT_EQ(store.Save(), std::nullopt);
    }
    {
        PreferenceStore store(directory.path());
        store.DeleteKey("deleted");
        store.SetInt("kept", 10);
        store.SetFloat("late", 0.5f);
    }
    {
        PreferenceStore store(directory.path());
        EXPECT_EQ(store.GetInt("kept"), 10);
        EXPECT_EQ(store.GetFloat("late"), 0.5f);
        EXPECT_FALSE(store.HasKey("deleted"));
        EXPECT_TRUE(store.HasKey("cleared"));
        // Left unsaved on purpose, so the last store shows whether clearing everything also
        // reaches the disk on closing.
        store.DeleteAll();
    }
    PreferenceStore store(directory.path());
    EXPECT_FALSE(store.HasKey("kept"));
    EXPECT_FALSE(store.HasKey("cleared"));
}

TEST_F(PreferenceStoreTest, KeysAreTextNeverPaths) {
    // Includes keys that look like paths, an empty key and one with a zero byte inside, which
    // needs the s suffix to keep its tail.
    const std::string keys[] = {"../escape", "/etc/passwd",  "a/b\\c",
                                "",          "nul\0inside"s, "\xF0\x9F\x90\xB1 cat"};
    {
        PreferenceStore store(directory.path());
        // Each key stores its own index, so two keys that were merged or swapped would be noticed,
        // and the default of -1 marks a missing one.
        for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) store.SetInt(keys[i], i);
    }
    // A key used as a path would have left another file here or none of this name.
    EXPECT_EQ(directory.Names(), (std::vector<std::string>{"preferences.json"}));
    PreferenceStore store(directory.path());
    for (int i = 0; i < static_cast<int>(std::size(keys)); ++i) EXPECT_EQ(store.GetInt(keys[i], -1), i) << i;
}

// Four writes are refused: a key that is not valid UTF-8, a text that is not, an infinity and a
// NaN. Those aimed at good must leave its int 1 in place rather than remove or retype it.
TEST_F(PreferenceStoreTest, ValuesTheFileCannotHoldAreRefusedAndTheStoreStillSaves) {
    PreferenceStore store(directory.path());
    store.SetInt("good", 1);
    store.SetInt("bad \xC0\xAF", 2);
    store.SetString("good", "\xFF");
    store.SetFloat("good", std::numeric_limits<float>::infinity());
    store.SetFloat("good", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(store.HasKey("bad \xC0\xAF"));
    EXPECT_EQ(log.Count("refused a write"), 4);
    EXPECT_EQ(store.Save(), std::nullopt);
    EXPECT_EQ(PreferenceStore(directory.path()).GetInt("good"), 1);
    // Still only the four refusals, so neither saving nor reopening logged anything.
    EXPECT_EQ(log.lines().size(), 4u);
}

// A regular file stands where the store needs a directory, so saving fails whatever the user's
// permissions. The failed write stays readable in memory and pending for the next attempt.
TEST_F(PreferenceStoreTest, ASaveThatCannotWriteSaysWhatFailedAndKeepsTheWritesPending) {
    directory.Write("occupied", "a file where the data directory should be");
    const std::filesystem::path blocked = directory.path() / "occupied";
    {
        PreferenceStore store(blocked);
        store.SetInt("level", 3);
        const std::optional<std::string> error = store.Save();
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find(blocked.string()), std::string::npos) << *error;
        EXPECT_EQ(store.GetInt("level"), 3);
    }
    // Closing retries the pending write and reports the failure as an error line.
    EXPECT_EQ(log.Count("preferences: "), 1);
    EXPECT_EQ(log.lines().at(0).level, Log::Level::Error);
}

// The browser build copies its files to IndexedDB from this hook, so it must follow every write
// that reached the file, and only those.
TEST_F(PreferenceStoreTest, TheSavedHookFollowsEveryWrittenSaveAndNoOther) {
    std::vector<std::filesystem::path> saved;
    // The hook is static and shared by all stores. It holds a reference to the local vector, so it
    // has to be cleared before this test returns.
    PreferenceStore::SetSavedHook([&saved](const std::filesystem::path& file) { saved.push_back(file); });
    directory.Write("occupied", "a file where the data directory should be");
    {
        PreferenceStore store(directory.path());
        EXPECT_EQ(store.Save(), std::nullopt);  // nothing pending: no write, no hook
        store.SetInt("level", 3);
        EXPECT_EQ(store.Save(), std::nullopt);
        store.SetInt("level", 4);
        EXPECT_EQ(store.Save(), std::nullopt);

        // Declared after store, so it is closed first; its retry on closing fails again and must
        // not run the hook.
        PreferenceStore blocked(directory.path() / "occupied");
        blocked.SetInt("level", 5);
        EXPECT_TRUE(blocked.Save().has_value());
        EXPECT_EQ(saved.size(), 2u) << "a failed save ran the hook";
        // Left pending, so closing the store writes once more and adds the third entry.
        store.SetInt("score", 9);
    }
    PreferenceStore::SetSavedHook(nullptr);
    // The store's close saved what was pending, and said so too.
    const std::filesystem::path file = directory.path() / PreferenceStore::kFileName;
    EXPECT_EQ(saved, (std::vector<std::filesystem::path>{file, file, file}));
}

// Changes the environment of the whole test process, so HOME and XDG_DATA_HOME are noted first and
// put back at the end.
TEST(PreferenceStoreDefaultDirectory, FollowsTheDataHomeConvention) {
    struct Case {
        const char* dataHome;  // nullptr: unset
        const char* expected;
    };
    // Only an absolute XDG_DATA_HOME is used. An empty or relative one counts as unset and gives
    // the directory under HOME.
    const Case cases[] = {
        {"/data/home", "/data/home/kurokumo"},
        {nullptr, "/home/ninja/.local/share/kurokumo"},
        {"", "/home/ninja/.local/share/kurokumo"},
        {"relative/home", "/home/ninja/.local/share/kurokumo"},
    };
    // Copies the text, because the pointer from getenv may not survive a later setenv. An unset
    // variable becomes nullopt, which keeps it apart from an empty one.
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = saved("HOME");
    const std::optional<std::string> dataHome = saved("XDG_DATA_HOME");
    ::setenv("HOME", "/home/ninja", 1);
    for (const Case& c : cases) {
        if (c.dataHome) {
            ::setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(PreferenceStore::DefaultDirectory(), std::filesystem::path(c.expected))
            << (c.dataHome ? c.dataHome : "(unset)");
    }
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    };
    // Without a usable HOME the account's home directory stands in; never a relative path.
    ::unsetenv("XDG_DATA_HOME");
    // The cast gives all three elements the same type, without which the braced list would not
    // compile. Each value is one that cannot serve as a home directory: unset, empty and relative.
    for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative"}) {
        if (unusable) {
            ::setenv("HOME", unusable, 1);
        } else {
            ::unsetenv("HOME");
        }
        EXPECT_TRUE(PreferenceStore::DefaultDirectory().is_absolute()) << (unusable ? unusable : "(unset)");
    }
    // Reached even when a check above fails, since EXPECT does not leave the function as ASSERT
    // would.
    restore("HOME", home);
    restore("XDG_DATA_HOME", dataHome);
}

}  // namespace
}  // namespace engine
