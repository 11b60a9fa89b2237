#pragma once
// The settings a packager or player may change: the addresses the game opens and how the window
// starts. The game's content/settings.json holds them; settings.json in the data directory, when
// there is one, wins over it key by key.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace persistence {

struct Settings {
    std::string storePage;         // opened by the rate and free-games buttons
    std::string walkthroughVideo;  // opened by the in-game video button
    int windowWidth = 1280;        // pixels, at start
    int windowHeight = 720;        // pixels, at start
    bool fullscreen = false;       // at start; F11 still toggles
    bool vsync = true;

    static constexpr std::string_view kFileName = "settings.json";

    // The process-wide settings; defaults until Use is called.
    static const Settings& Current();
    static void Use(Settings settings);
};

struct SettingsRead {
    Settings settings;
    std::vector<std::string> warnings;  // one per file or key that was set aside
};

// Applies the text of one settings file over `base`. A text that is not a JSON object is one
// warning and changes nothing; a key of the wrong type or out of range, an address that is not
// http(s), or an unknown key is a warning naming it, and the rest still applies.
SettingsRead ApplySettingsText(Settings base, std::string_view text, std::string_view fileName);

// The shipped file, then the player's own; a missing file is no warning (the defaults stand).
SettingsRead LoadSettings(const std::filesystem::path& shipped, const std::filesystem::path& player);

}  // namespace persistence
