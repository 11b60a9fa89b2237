#pragma once
// The preference file's text form: one JSON object whose members keep their value's type
// (an int is written without a fraction, a float always with one).
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

struct ParsedPreferenceFile {
    PreferenceValues values;  // every entry that could be read in full
    std::string problem;      // empty when the whole text was read
};

// Never fails: a damaged text yields the complete entries before the damage and names it.
ParsedPreferenceFile ParsePreferenceFile(std::string_view text);
// What the file can hold: UTF-8 keys and texts, finite floats.
bool CanStore(std::string_view key, const PreferenceValue& value);
// Every entry must pass CanStore.
std::string FormatPreferenceFile(const PreferenceValues& values);

}  // namespace engine
