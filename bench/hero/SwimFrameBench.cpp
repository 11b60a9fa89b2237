// What one rendered frame at 60 fps costs with the hero swimming in the practice level's pool:
// he walks in as the pictures' input has him, then strokes in small circles at the float depth.
// Compare with BM_PracticeFrame, where he runs circles on land.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "hero/HeroSwim.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
constexpr int kAfloat = 1000;          // frames of the walk in, after which he floats
constexpr const char* kSwimInCircles =
    R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1, "Mouse X": 1 } } ] })";

void Play(engine::Engine& engine, const std::string& timeline, benchmark::State& state) {
    engine::TimelineParse parsed = engine::ParseTimeline(timeline, "bench");
    if (!parsed.error.empty()) state.SkipWithError(parsed.error.c_str());
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
}

void BM_SwimmingFrame(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    if (auto error = engine.scenes().LoadNow("Practice")) state.SkipWithError(error->c_str());
    std::ifstream script(KUROKUMO_SOURCE_DIR "/docs/walk-into-the-pool.json");
    std::stringstream walkIn;
    walkIn << script.rdbuf();
    Play(engine, walkIn.str(), state);
    for (int i = 0; i < kAfloat; ++i) engine.Frame(kFrame);
    Play(engine, kSwimInCircles, state);
    const auto* swim = engine.scene().FindWithTag("Player")->GetComponent<kurokumo::HeroSwim>();
    int fixedSteps = 0;
    int swimming = 0;
    for (auto _ : state) {
        fixedSteps += engine.Frame(kFrame);
        swimming += swim->isSwimming ? 1 : 0;
    }
    state.counters["fixed steps per frame"] = benchmark::Counter(fixedSteps, benchmark::Counter::kAvgIterations);
    state.counters["frames swimming"] = benchmark::Counter(swimming, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwimmingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
