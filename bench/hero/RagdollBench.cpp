// One rendered frame at 60 fps of the practice level while the hero is a full ragdoll: eleven
// jointed bones falling and tumbling onto the ground, the hero kept on top of them. Whenever he
// stands up he is lifted 6 m and goes limp again, so nearly every frame measured is a ragdoll's.
#include <benchmark/benchmark.h>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroPhysic.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;  // s
constexpr int kWarmUp = 60;            // frames: the opening landing
constexpr int kFrames = 6000;          // frames measured
const engine::Vec3 kDropPoint{20, 6, -20};  // m, open ground

void BM_RagdollFrame(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) state.SkipWithError(error->c_str());
    if (auto error = engine.scenes().LoadNow("Practice")) state.SkipWithError(error->c_str());
    for (int i = 0; i < kWarmUp; ++i) engine.Frame(kFrame);
    engine::GameObject* hero = engine.scene().FindWithTag("Player");
    auto* physic = hero ? hero->GetComponent<kurokumo::HeroPhysic>() : nullptr;
    if (!physic || !physic->rootBone()) {
        state.SkipWithError("the hero has no ragdoll");
        return;
    }
    long inRagdoll = 0;
    for (auto _ : state) {
        if (!physic->isRagdoll && !physic->start) {
            hero->transform().SetPosition(kDropPoint);
            hero->GetComponent<engine::Rigidbody>()->SetVelocity(engine::Vec3(0.0f));
            physic->start = true;
        }
        engine.Frame(kFrame);
        inRagdoll += physic->isRagdoll ? 1 : 0;
    }
    state.counters["share in ragdoll"] = benchmark::Counter(static_cast<double>(inRagdoll), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RagdollFrame)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
