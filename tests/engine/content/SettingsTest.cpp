// The game's settings file: texts by name, and the caller's fallback with one warning for a file
// that is missing or damaged or a value that is not a text; a later file overrides an earlier one.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/TempDirectory.h"

namespace engine::testing {
namespace {

struct SettingsCase {
    // Becomes the suffix of the test's name through the generator at the end of the suite, so it
    // must be unique and made of characters that are valid in a test name.
    const char* name;
    std::optional<std::string> file;  // none: no settings.json
    const char* expected;             // what "address" reads, with "fallback" as its fallback
    const char* warning;              // empty: none
};

class SettingsFileTest : public ::testing::TestWithParam<SettingsCase> {};

// Each case gets its own temporary content folder and engine, so nothing read for one case can
// answer for another.
TEST_P(SettingsFileTest, ReadsTextsAndFallsBackWithOneWarning) {
    TempDirectory content;
    if (GetParam().file) content.Write("settings.json", *GetParam().file);
    Engine engine;
    engine.Service<Resources>().SetContentRoot(content.path());
    Settings& settings = engine.Service<Settings>();
    // Capturing starts after Settings is created and before the first GetString, so the warnings
    // counted are those that the lookups cause.
    Log::Capture log;
    EXPECT_EQ(settings.GetString("address", "fallback"), GetParam().expected);
    // The second identical lookup must give the same answer without a second warning.
    EXPECT_EQ(settings.GetString("address", "fallback"), GetParam().expected);
    int warnings = 0;
    for (const Log::Line& line : log.lines()) warnings += line.level == Log::Level::Warning ? 1 : 0;
    // Looks at the first character: an empty text starts with its terminator and counts as no
    // warning. The field must therefore not be null.
    EXPECT_EQ(warnings, *GetParam().warning ? 1 : 0);
    if (*GetParam().warning) {
        EXPECT_TRUE(log.Contains(GetParam().warning)) << GetParam().warning;
    }
}

// A key that is absent from a good file falls back silently, while an absent file warns. Damaged
// stops inside its text value and gets the same message as AList, which is valid JSON but not an
// object.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileTest,
    ::testing::Values(SettingsCase{"AText", R"({"address": "https://a.example", "other": "x"})", "https://a.example", ""},
                      SettingsCase{"AnotherKey", R"({"other": "x"})", "fallback", ""},
                      SettingsCase{"NotAText", R"({"address": 12})", "fallback", "'address' is not a text"},
                      SettingsCase{"Damaged", R"({"address": "https://a.ex)", "fallback", "expected a JSON object"},
                      SettingsCase{"AList", R"(["address"])", "fallback", "expected a JSON object"},
                      SettingsCase{"Missing", std::nullopt, "fallback", "no such file"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, ALaterFileOverridesWhatItNamesAndKeepsTheRest) {
    TempDirectory content;
    content.Write("settings.json", R"({"address": "https://a.example", "store": "https://s.example"})");
    content.Write("mine.json", R"({"address": "https://b.example"})");
    Engine engine;
    engine.Service<Resources>().SetContentRoot(content.path());
    Settings& settings = engine.Service<Settings>();
    // This first lookup puts settings.json in place before the second file is read over it.
    EXPECT_EQ(settings.GetString("address"), "https://a.example");
    // Entries merge key by key: address is replaced, and store, which mine.json does not mention,
    // survives.
    settings.Read(content.path() / "mine.json");
    EXPECT_EQ(settings.GetString("address"), "https://b.example");
    EXPECT_EQ(settings.GetString("store"), "https://s.example");
}

}  // namespace
}  // namespace engine::testing
