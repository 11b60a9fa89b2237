/*
 * Checks the text format of preferences by parsing handwritten files, by formatting values and
 * parsing them back, and by cutting a formatted file at each length. Values carry their type, so
 * comparing whole maps also catches an int that came back as a float. The UTF-8 check belongs here
 * because text that passes it must survive the same round trip as both key and value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/prefs/PreferenceFile.h"
#include "engine/prefs/Utf8.h"

namespace engine {
namespace {

using namespace std::string_literals;

// A fraction or an exponent makes a float, so 1e2 is 100.0f while 3 is an int. A bare -0 has
// neither and becomes the int 0, and a quoted 3 stays text.
TEST(PreferenceFile, NumbersTakeTheirTypeFromHowTheyAreWritten) {
    const ParsedPreferenceFile parsed =
        ParsePreferenceFile(R"({"a": 3, "b": 3.0, "c": 1e2, "d": -0, "e": 2147483647, "f": "3"})");
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.values, (PreferenceValues{{"a", 3},
                                               {"b", 3.0f},
                                               {"c", 100.0f},
                                               {"d", 0},
                                               {"e", std::numeric_limits<int>::max()},
                                               {"f", std::string("3")}}));
}

// Covers the ends of both number ranges, a float that looks whole and must not come back as an
// int, and text with quotes, backslashes, a line break and a zero byte.
TEST(PreferenceFile, FormattedValuesReadBackExactly) {
    const PreferenceValues values{
        {"int min", std::numeric_limits<int>::min()},
        {"int max", std::numeric_limits<int>::max()},
        {"whole float", 2.0f},
        {"tenth", 0.1f},
        {"largest", std::numeric_limits<float>::max()},
        {"tiniest", std::numeric_limits<float>::denorm_min()},
        {"negative zero", -0.0f},
        {"text", "quote \" backslash \\ newline \n nul \0 end"s},
        {"\xE5\xBF\x8D \xF4\x8F\xBF\xBF"s, std::string()},
    };
    const ParsedPreferenceFile parsed = ParsePreferenceFile(FormatPreferenceFile(values));
    EXPECT_EQ(parsed.problem, "");
    EXPECT_EQ(parsed.values, values);
    // Checked apart because -0.0f == 0.0f, so the map comparison above would not notice a lost
    // sign.
    EXPECT_TRUE(std::signbit(std::get<float>(parsed.values.at("negative zero"))));
}

// Tries each proper prefix of the file. A cut that leaves 123 of 123456 must drop the entry, since
// 123 would look like a valid number.
TEST(PreferenceFile, ACutFileNeverYieldsAValueThatWasNotWritten) {
    const PreferenceValues values{
        {"a", 123456}, {"b", 0.125f}, {"c", std::string("text")}, {"d", -98765}, {"e", 12.5e20f}};
    const std::string text = FormatPreferenceFile(values);
    std::size_t previousCount = 0;
    for (std::size_t length = 0; length < text.size(); ++length) {
        const ParsedPreferenceFile parsed = ParsePreferenceFile(std::string_view(text).substr(0, length));
        for (const auto& [key, value] : parsed.values) {
            // at() throws for a key that was never written, so an invented key fails the test as
            // well.
            EXPECT_EQ(value, values.at(key)) << "cut at " << length << ", key " << key;
        }
        // A longer prefix must never recover fewer entries than a shorter one.
        EXPECT_GE(parsed.values.size(), previousCount) << "cut at " << length;
        previousCount = parsed.values.size();
        // The closing brace completes the file; only the final newline may go missing unnoticed.
        EXPECT_EQ(parsed.problem.empty(), length == text.size() - 1) << "cut at " << length;
    }
    // The last cut lost only the final newline, so all the entries must be there.
    EXPECT_EQ(previousCount, values.size());
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    const Case cases[] = {
        {"plain ascii", true},
        {"nul \0 inside"s, true},
        {"\xC2\xA9 \xE5\xBF\x8D \xF0\x9F\x90\xB1 \xF4\x8F\xBF\xBF", true},
        {"\xC0\xAF", false},          // overlong '/'
        {"\xE0\x80\xAF", false},      // overlong '/'
        {"\xED\xA0\x80", false},      // surrogate half
        {"\xF4\x90\x80\x80", false},  // above U+10FFFF
        {"\xE5\xBF", false},          // cut short
        {"\x80", false},              // stray continuation
        {"\xFF", false},
    };
    for (const Case& c : cases) {
        // PrintToString escapes the bytes that a terminal could not show.
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << ::testing::PrintToString(c.text);
        if (c.valid) {
            // Whatever passes must survive the file format as a key and as a text.
            const PreferenceValues values{{c.text, c.text}};
            EXPECT_EQ(ParsePreferenceFile(FormatPreferenceFile(values)).values, values);
        }
    }
}

}  // namespace
}  // namespace engine
