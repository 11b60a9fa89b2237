// What a climbing hero costs per rendered frame at 60 fps in the practice level: hanging still
// from an edge, and shuffling along it hand over hand, with every climb sweep and ray of his
// per-frame step, his physics steps and his clips. The edge is 60 m long, so a shuffle of the
// benchmark's length never reaches its end.
#include <benchmark/benchmark.h>

#include <string>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "engine/physics/BoxCollider.h"
#include "hero/HeroClimb.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
constexpr float kEdgeLength = 60.0f;   // m
constexpr int kFrames = 3000;          // 50 s of shuffling at most 0.7 m/s: 35 m

void Play(engine::Engine& engine, const std::string& json) {
    engine::TimelineParse timeline = engine::ParseTimeline(json, "bench");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
}

// The practice level with a long edge over open ground, and the hero hanging from its middle.
kurokumo::HeroClimb* HangFromALongEdge(engine::Engine& engine, benchmark::State& state) {
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    if (auto error = engine.scenes().LoadNow("Practice")) state.SkipWithError(error->c_str());
    engine::GameObject& edge = engine.scene().CreateObject("climbObject");
    edge.SetLayer(kurokumo::HeroClimb::climbLayer);
    edge.transform().SetPosition({0, 3.5f, -30});
    edge.transform().SetLocalScale({kEdgeLength, 1, 1});
    edge.AddComponent<engine::BoxCollider>().size = {1, 0.1f, 0.1f};
    engine::GameObject* hero = engine.scene().FindWithTag("Player");
    if (!hero) {
        state.SkipWithError("no hero");
        return nullptr;
    }
    for (int i = 0; i < 60; ++i) engine.Frame(kFrame);  // past the landing at the start point
    hero->transform().SetPosition({0, 0, -31});
    Play(engine, R"({ "steps": [ { "frame": 30, "keys": { "E": "down" } }, { "frame": 32, "keys": { "E": "up" } } ] })");
    for (int i = 0; i < 150; ++i) engine.Frame(kFrame);
    auto* climb = hero->GetComponent<kurokumo::HeroClimb>();
    if (!climb || climb->climbState != kurokumo::HeroClimbState::Edge) state.SkipWithError("the hero does not hang");
    return climb;
}

void BM_ClimbFrame(benchmark::State& state) {
    engine::Engine engine;
    kurokumo::HeroClimb* climb = HangFromALongEdge(engine, state);
    if (state.range(0) != 0) Play(engine, R"({ "steps": [ { "frame": 1, "axes": { "Horizontal": 1 } } ] })");
    int fixedSteps = 0;
    for (auto _ : state) fixedSteps += engine.Frame(kFrame);
    if (climb && climb->climbState != kurokumo::HeroClimbState::Edge) state.SkipWithError("the hero let go");
    state.counters["fixed steps per frame"] = benchmark::Counter(fixedSteps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClimbFrame)->ArgName("shuffling")->Arg(0)->Arg(1)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
