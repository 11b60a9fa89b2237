// kurokumo: the game executable.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BuildInfo.h"
#include "app/ContentSetup.h"
#include "app/CommandLine.h"
#include "app/CrashReport.h"
#include "app/Runs.h"
#include "persistence/Preferences.h"
#include "persistence/Settings.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "kurokumo: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (parsed.options.version) {
        std::printf("%s\n", app::VersionText().c_str());
        return 0;
    }
    if (parsed.options.dataDir) persistence::Preferences::UseDataDirectory(*parsed.options.dataDir);
    const std::filesystem::path dataDirectory = persistence::Preferences::DataDirectory();
    if (const auto report = app::TakeEarlierCrashReport(dataDirectory)) {
        std::fprintf(stderr, "kurokumo: the last run crashed; its report is %s\n", report->c_str());
    }
    app::ArmCrashReport(dataDirectory);
    const persistence::SettingsRead settings = persistence::LoadSettings(
        app::ContentRoot() / persistence::Settings::kFileName, dataDirectory / persistence::Settings::kFileName);
    for (const std::string& warning : settings.warnings) std::fprintf(stderr, "kurokumo: warning: %s\n", warning.c_str());
    persistence::Settings::Use(settings.settings);
    // Mesa keeps compiled shaders under ~/.cache unless told otherwise; the game's files stay in one place.
    setenv("MESA_SHADER_CACHE_DIR", (dataDirectory / "shader-cache").c_str(), 0);
    // Opened before the first frame, so a damaged store is set aside and its recovered progress
    // saved at start-up, whatever the first scene reads.
    persistence::Preferences& progress = persistence::Preferences::Instance();
    // As the level selection does: the game scene reads the level from the progress.
    if (parsed.options.level) progress.SetLevel(*parsed.options.level);
    return parsed.options.headless ? app::RunHeadless(parsed.options) : app::RunWindowed(parsed.options);
}
