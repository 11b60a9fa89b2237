// What each level of the game scene costs: one rendered frame at 60 fps with the hero running
// circles through it, and loading the scene turned into that level.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "game/GameManager.h"
#include "persistence/Preferences.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
constexpr int kWarmUp = 120;           // frames before measuring
// No later step releases the key or resets the axes, so this one step drives the whole run.
constexpr const char* kRunInCircles =
    R"({ "steps": [ { "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1, "Mouse X": 0.6 } } ] })";

// The progress record of this run lives in a scratch directory, never the player's.
struct ScratchDirectory {
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kurokumo-bench-XXXXXX").string();
        // mkdtemp overwrites the X's in place, so it needs a writable string; on failure path
        // stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        // The error_code overload does not throw on a failed removal; an exception leaving a
        // destructor would end the process.
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

// The statics initialise in order on the first call, so the directory is created and chosen before
// this function first asks for the instance. Later calls skip both steps.
persistence::Preferences& Progress() {
    static ScratchDirectory directory;
    static const bool chosen = [] {
        persistence::Preferences::UseDataDirectory(directory.path);
        return true;
    }();
    (void)chosen;
    return persistence::Preferences::Instance();
}

// Each level loads the same scene, so the progress record selects the level and must be written
// before the load. On false the state is already marked as skipped and the caller has to return.
bool LoadLevel(engine::Engine& engine, int level, benchmark::State& state) {
    Progress().SetLevel(level);
    Progress().SetLevelUnlock(level);
    if (auto error = engine.scenes().LoadNow("GamePlay")) {
        state.SkipWithError(error->c_str());
        return false;
    }
    return true;
}

void BM_LevelFrame(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    if (!LoadLevel(engine, static_cast<int>(state.range(0)), state)) return;
    engine::TimelineParse parsed = engine::ParseTimeline(kRunInCircles, "bench");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
    engine.Frame(kFrame);
    // Waits for the frame above because the level's set-up runs in its first frame.
    if (kurokumo::GameManager::instance) kurokumo::GameManager::instance->skipAnim();
    for (int i = 0; i < kWarmUp; ++i) engine.Frame(kFrame);
    int fixedSteps = 0;
    for (auto _ : state) fixedSteps += engine.Frame(kFrame);
    // Averaged over the iterations: 500 steps in 600 frames report 0.83.
    state.counters["fixed steps per frame"] = benchmark::Counter(fixedSteps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    // Content is set up once, outside the timing; each pass measures the scene load plus its first
    // frame.
    for (auto _ : state) {
        if (!LoadLevel(engine, static_cast<int>(state.range(0)), state)) return;
        engine.Frame(kFrame);  // the set-up runs in the first frame
    }
}
BENCHMARK(BM_LevelLoad)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace
