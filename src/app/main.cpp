// kurokumo: the game executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Runs.h"
#include "persistence/Preferences.h"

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
    if (parsed.options.dataDir) persistence::Preferences::UseDataDirectory(*parsed.options.dataDir);
    // Opened before the first frame, so a damaged store is set aside and its recovered progress
    // saved at start-up, whatever the first scene reads.
    persistence::Preferences& progress = persistence::Preferences::Instance();
    // As the level selection does: the game scene reads the level from the progress.
    if (parsed.options.level) progress.SetLevel(*parsed.options.level);
    return parsed.options.headless ? app::RunHeadless(parsed.options) : app::RunWindowed(parsed.options);
}
