/*
 * Turns JSON settings files into a Settings value and a list of warnings. LoadSettings reads the
 * shipped file and then the player's, and the result of one is the base for the next, which is how
 * the later file wins key by key. ApplySettingsText looks each key up in a table of readers that
 * check a value before storing it. The process-wide settings change only through Use.
 */
#include "persistence/Settings.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/platform/Application.h"

namespace persistence {
namespace {

using nlohmann::json;

Settings& Shared() {
    static Settings settings;
    return settings;
}

// Reads one key into the settings; the text says why it was not taken.
using KeyReader = std::function<std::string(const json& value, Settings& settings)>;

KeyReader Address(std::string Settings::*member) {
    return [member](const json& value, Settings& settings) -> std::string {
        if (!value.is_string()) return "needs a text";
        const std::string& address = value.get_ref<const std::string&>();
        // An empty text skips the address check, so a player's file can blank an address that the
        // shipped file sets.
        if (!address.empty() && !engine::Application::IsOpenableUrl(address)) return "needs an http:// or https:// address";
        settings.*member = address;
        return "";
    };
}

KeyReader Pixels(int Settings::*member) {
    return [member](const json& value, Settings& settings) -> std::string {
        // A number written as 1280.0 is not an integer to the JSON library and is refused. The
        // range is tested as long long before narrowing, so 5000000000 is refused instead of being
        // cut down to an int; 64 and 16384 themselves pass.
        if (!value.is_number_integer() || value.get<long long>() < 64 || value.get<long long>() > 16384) {
            return "needs a whole number of pixels from 64 to 16384";
        }
        settings.*member = value.get<int>();
        return "";
    };
}

KeyReader Flag(bool Settings::*member) {
    return [member](const json& value, Settings& settings) -> std::string {
        if (!value.is_boolean()) return "needs true or false";
        settings.*member = value.get<bool>();
        return "";
    };
}

// Built on first use. A key must match its entry exactly, case included; a new setting needs a
// field and a row here.
const std::vector<std::pair<std::string_view, KeyReader>>& Keys() {
    static const std::vector<std::pair<std::string_view, KeyReader>> keys = {
        {"storePage", Address(&Settings::storePage)},
        {"walkthroughVideo", Address(&Settings::walkthroughVideo)},
        {"windowWidth", Pixels(&Settings::windowWidth)},
        {"windowHeight", Pixels(&Settings::windowHeight)},
        {"fullscreen", Flag(&Settings::fullscreen)},
        {"vsync", Flag(&Settings::vsync)},
    };
    return keys;
}

}  // namespace

const Settings& Settings::Current() { return Shared(); }

// Assigns into the shared object, so references already taken from Current see the new values.
void Settings::Use(Settings settings) { Shared() = std::move(settings); }

SettingsRead ApplySettingsText(Settings base, std::string_view text, std::string_view fileName) {
    SettingsRead read{std::move(base), {}};
    const std::string name(fileName);
    // The last argument turns exceptions off; malformed text comes back as a discarded value.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        read.warnings.push_back(name + ": not a JSON object; its settings are left at their defaults");
        return read;
    }
    for (auto item = document.begin(); item != document.end(); ++item) {
        const std::string& key = item.key();
        const json& value = item.value();
        const auto found = std::find_if(Keys().begin(), Keys().end(), [&](const auto& entry) { return entry.first == key; });
        if (found == Keys().end()) {
            read.warnings.push_back(name + ": unknown setting '" + key + "' is ignored");
            continue;
        }
        // The reader works on a copy that is kept only when it reports no problem, so a refused
        // value cannot disturb what was read before.
        Settings trial = read.settings;
        const std::string problem = found->second(value, trial);
        if (problem.empty()) {
            read.settings = std::move(trial);
        } else {
            read.warnings.push_back(name + ": '" + key + "' " + problem + "; it keeps its earlier value");
        }
    }
    return read;
}

SettingsRead LoadSettings(const std::filesystem::path& shipped, const std::filesystem::path& player) {
    SettingsRead read;
    for (const std::filesystem::path& path : {shipped, player}) {
        std::error_code error;
        // The error_code overload does not throw; a path that cannot be checked is skipped like a
        // missing file.
        if (!std::filesystem::exists(path, error)) continue;
        std::ifstream file(path, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        // Catches a file that exists but did not open. An empty file gets past this and becomes
        // the "not a JSON object" warning.
        if (!file) {
            read.warnings.push_back(path.string() + ": cannot be read; its settings are left out");
            continue;
        }
        SettingsRead applied = ApplySettingsText(std::move(read.settings), text.str(), path.string());
        read.settings = std::move(applied.settings);
        read.warnings.insert(read.warnings.end(), applied.warnings.begin(), applied.warnings.end());
    }
    return read;
}

}  // namespace persistence
