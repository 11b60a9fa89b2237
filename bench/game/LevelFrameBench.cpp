// What each level of the game scene costs: one rendered frame at 60 fps with the hero running
// circles through it, and loading the scene turned into that level.
#include <benchmark/benchmark.h>

#include <string>

#include "../ScratchProgress.h"
#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "game/GameManager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
constexpr int kWarmUp = 120;           // frames before measuring
constexpr const char* kRunInCircles =
    R"({ "steps": [ { "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1, "Mouse X": 0.6 } } ] })";

using bench::Progress;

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
    if (kurokumo::GameManager::instance) kurokumo::GameManager::instance->skipAnim();
    for (int i = 0; i < kWarmUp; ++i) engine.Frame(kFrame);
    int fixedSteps = 0;
    for (auto _ : state) fixedSteps += engine.Frame(kFrame);
    state.counters["fixed steps per frame"] = benchmark::Counter(fixedSteps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)->DenseRange(1, 8)->Unit(benchmark::kMicrosecond);

void BM_LevelLoad(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    for (auto _ : state) {
        if (!LoadLevel(engine, static_cast<int>(state.range(0)), state)) return;
        engine.Frame(kFrame);  // the set-up runs in the first frame
    }
}
BENCHMARK(BM_LevelLoad)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

}  // namespace
