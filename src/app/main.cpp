// kurokumo: the game executable.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Sandbox.h"
#include "engine/core/Engine.h"
#include "engine/core/StateHash.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "persistence/Preferences.h"

namespace {

constexpr double kHeadlessFrameTime = 1.0 / 60.0;  // s per rendered frame without a window
constexpr long kDefaultHeadlessFrames = 600;

int RunHeadless(const app::CommandLine& options) {
    engine::Engine engine(options.seed);
    if (options.inputFile) {
        engine::TimelineParse timeline = engine::LoadTimeline(*options.inputFile);
        if (!timeline.error.empty()) {
            std::fprintf(stderr, "kurokumo: %s\n", timeline.error.c_str());
            return 2;
        }
        engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    }
    engine.scenes().Register(app::kSandboxScene, app::BuildSandbox);
    if (auto error = engine.scenes().LoadNow(app::kSandboxScene)) {
        std::fprintf(stderr, "kurokumo: %s\n", error->c_str());
        return 1;
    }
    const long frames = options.frames.value_or(kDefaultHeadlessFrames);
    long run = 0;
    while (run < frames && !engine.quitRequested()) {
        engine.Frame(kHeadlessFrameTime);
        ++run;
    }
    std::printf("frames %ld, game time %.3f s, state %016llx\n", run, engine.gameTime(),
                static_cast<unsigned long long>(engine::StateHash(engine.scene())));
    return 0;
}

}  // namespace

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
    if (!parsed.options.headless) {
        std::fprintf(stderr, "kurokumo: this build runs only with --headless\n");
        return 2;
    }
    return RunHeadless(parsed.options);
}
