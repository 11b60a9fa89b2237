// One rendered frame at 60 fps of the practice level while the hero chains sword attacks, his
// sword trails rebuilding their ribbons: his steps, the attack logic, the clips, the trails.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "hero/HeroAnim.h"
#include "hero/TrailFX.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
constexpr int kWarmUp = 150;           // frames: the landing, then the draw
constexpr int kFrames = 6000;          // frames measured
constexpr int kTapEvery = 26;          // frames: 0.43 s, inside each step's window or after its end

// C draws the sword, then "Fire1" every kTapEvery frames keeps a left combo going.
std::string ComboTimeline() {
    std::string steps = R"({ "frame": 60, "keys": { "C": "tap" } })";
    for (int frame = kWarmUp; frame < kWarmUp + kFrames; frame += kTapEvery) {
        steps += R"(, { "frame": )" + std::to_string(frame) + R"(, "buttons": { "Fire1": "tap" } })";
    }
    return R"({ "steps": [ )" + steps + " ] }";
}

void BM_SwordComboFrame(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    if (auto error = engine.scenes().LoadNow("Practice")) state.SkipWithError(error->c_str());
    engine::TimelineParse timeline = engine::ParseTimeline(ComboTimeline(), "bench");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    for (int i = 1; i < kWarmUp; ++i) engine.Frame(kFrame);
    engine::GameObject* hero = engine.scene().FindWithTag("Player");
    const auto* anim = hero ? hero->GetComponent<kurokumo::HeroAnim>() : nullptr;
    if (!anim || anim->mainState != kurokumo::MainState::Combat) state.SkipWithError("the sword is not drawn");
    // The selected sword's hand and holster models: one draws its ribbon, the other is put away.
    std::vector<kurokumo::TrailFX*> trails;
    if (hero) trails = hero->GetComponentsInChildren<kurokumo::TrailFX>(true);

    long attacking = 0;
    long sections = 0;
    for (auto _ : state) {
        engine.Frame(kFrame);
        attacking += anim->attackState != kurokumo::AttackState::None ? 1 : 0;
        for (const kurokumo::TrailFX* trail : trails) sections += static_cast<long>(trail->sections().size());
    }
    state.counters["share attacking"] = benchmark::Counter(static_cast<double>(attacking), benchmark::Counter::kAvgIterations);
    state.counters["trail sections"] = benchmark::Counter(static_cast<double>(sections), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwordComboFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
