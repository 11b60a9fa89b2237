/*
 * Builds an engine from the seed, sets it up from the command line and runs it, either at a fixed
 * frame time or in a window's loop. Both ways share SetUp, which connects the input timeline,
 * trace and recording before it loads the first scene. The returned number becomes the exit code:
 * 0 for a finished run, 1 when the window or its loop fails, 2 when the set-up fails.
 */
#include "app/Runs.h"

#include <cstdio>
#include <tuple>

#include "app/ContentSetup.h"
#include "app/DeviceInput.h"
#include "app/InputRecorder.h"
#include "app/HeroTrace.h"
#include "app/Sandbox.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/StateHash.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "engine/platform/GameLoop.h"
#include "persistence/Settings.h"

namespace app {
namespace {

constexpr double kHeadlessFrameTime = 1.0 / 60.0;  // s per rendered frame without a window
// At 1/60 s per frame this is 10 s.
constexpr long kDefaultHeadlessFrames = 600;
constexpr const char* kFirstScene = "MainMenu";

int Fail(const std::string& message, int code) {
    std::fprintf(stderr, "kurokumo: %s\n", message.c_str());
    return code;
}

// Input timeline and first scene; the error says what could not be set up.
std::optional<std::string> SetUp(engine::Engine& engine, const CommandLine& options) {
    if (options.inputFile) {
        engine::TimelineParse timeline = engine::LoadTimeline(*options.inputFile);
        if (!timeline.error.empty()) return timeline.error;
        // Must come before the next line, which moves the steps away.
        engine.Service<engine::Pointers>().PlayTouches(timeline.steps);
        engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    }
    engine.Service<engine::Pointers>().forceTouch = options.touch;
    if (options.traceFile) {
        // Trace and recording open before the scene loads, so a bad path ends the run early and
        // the first frame is already covered.
        if (auto error = engine.Service<HeroTrace>().Open(*options.traceFile)) return error;
    }
    if (options.recordFile) {
        if (auto error = engine.Service<InputRecorder>().Open(*options.recordFile)) return error;
    }
    const std::string scene = options.scene.value_or(kFirstScene);
    // The code-built sandbox needs no content, so it runs even where the content is broken.
    if (scene == kSandboxScene) {
        engine.scenes().Register(kSandboxScene, BuildSandbox);
        return engine.scenes().LoadNow(kSandboxScene);
    }
    // Content has to be set up before LoadNow, which loads one of its scenes.
    if (auto error = SetUpContent(engine, ContentRoot())) return error;
    return engine.scenes().LoadNow(scene);
}

}  // namespace

// Every frame gets the same length whatever the machine's speed, so runs with the same options can
// be compared by the state hash printed at the end.
int RunHeadless(const CommandLine& options) {
    engine::Engine engine(options.seed);
    if (auto error = SetUp(engine, options)) return Fail(*error, 2);
    const long frames = options.frames.value_or(kDefaultHeadlessFrames);
    long run = 0;
    // A quit request ends the run early; the count printed below is of frames really run.
    while (run < frames && !engine.quitRequested()) {
        engine.Frame(kHeadlessFrameTime);
        ++run;
    }
    std::printf("frames %ld, game time %.3f s, state %016llx\n", run, engine.gameTime(),
                static_cast<unsigned long long>(engine::StateHash(engine.scene())));
    return 0;
}

int RunWindowed(const CommandLine& options) {
    engine::Engine engine(options.seed);
    engine::GameLoopOptions loopOptions;
    // Passed on as given: the headless default of 600 does not apply to a window.
    loopOptions.frames = options.frames;
    loopOptions.screenshotPath = options.screenshot.value_or("");
    // Settings must be in place by now; main calls Settings::Use before it starts a run.
    const persistence::Settings& settings = persistence::Settings::Current();
    loopOptions.window.width = settings.windowWidth;
    loopOptions.window.height = settings.windowHeight;
    loopOptions.window.fullscreen = settings.fullscreen;
    loopOptions.window.vsync = settings.vsync;
    // Comes after the settings, so a size from the command line wins over the stored one, while
    // fullscreen and vsync stay as stored.
    if (options.window) std::tie(loopOptions.window.width, loopOptions.window.height) = *options.window;
    std::string error;
    auto loop = engine::GameLoop::Open(engine, loopOptions, error);
    if (!loop) return Fail(error, 1);
    // The device sources are added before SetUp adds the timeline, so with an input file both feed
    // the same Input service.
    DeviceInput devices(engine);
    loop->events().AddListener(devices);
    engine.Service<engine::AudioSystem>().OpenDevice();
    // The window and the sound device are opened before this, so they are there when the first
    // scene loads.
    if (auto setUpError = SetUp(engine, options)) return Fail(*setUpError, 2);
    if (auto runError = loop->Run()) return Fail(*runError, 1);
    return 0;
}

}  // namespace app
