// What the hero costs per rendered frame at 60 fps in the practice level: his physics steps, his
// per-frame and late steps, and the sampling and blending of his clips. The same level without
// him gives the rest of the frame, so the difference is the hero's share.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
// Jog forward while turning, so he keeps running circles over the level's open ground.
constexpr const char* kRunInCircles =
    R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1, "Mouse X": 0.6 } } ] })";

void LoadPractice(engine::Engine& engine, bool withHero, benchmark::State& state) {
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    if (auto error = engine.scenes().LoadNow("Practice")) state.SkipWithError(error->c_str());
    engine::TimelineParse timeline = engine::ParseTimeline(kRunInCircles, "bench");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    if (!withHero) {
        if (engine::GameObject* hero = engine.scene().FindWithTag("Player")) hero->SetActive(false);
    }
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);  // past the landing at the start point
}

void BM_PracticeFrame(benchmark::State& state) {
    engine::Engine engine;
    LoadPractice(engine, state.range(0) != 0, state);
    int fixedSteps = 0;
    for (auto _ : state) fixedSteps += engine.Frame(kFrame);
    state.counters["fixed steps per frame"] =
        benchmark::Counter(fixedSteps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PracticeFrame)->ArgName("hero")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
