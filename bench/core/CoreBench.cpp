// Frame-loop overhead: many components with an Update, many sequences waiting a frame.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace {

class Spinner : public engine::Component {
public:
    // Scaled by the frame's delta, so a 1/60 s frame adds 1.5.
    void Update() override { angle_ += 90.0f * time().deltaTime; }

private:
    float angle_ = 0.0f;
};

void BM_FrameOfActiveComponents(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine.scene().CreateObject("spinner").AddComponent<Spinner>();
    // One untimed frame, so first-frame work of the new components stays out of the measured loop.
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameOfActiveComponents)->Arg(10000);

class Waiter : public engine::Component {
public:
    engine::Coroutine WaitForever() {
        // Never returns: each resume loops straight to the next wait, so the sequence is still
        // pending in every later frame and never has to be started again.
        for (;;) co_await engine::NextFrame{};
    }
    void Start() override { StartCoroutine(WaitForever()); }
};

void BM_FrameResumingSequences(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) engine.scene().CreateObject("waiter").AddComponent<Waiter>();
    engine.Frame(1.0 / 60.0);
    for (auto _ : state) engine.Frame(1.0 / 60.0);
    // Counts one resume per waiter and frame: 1000 waiters over 50 frames report 50000 items.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameResumingSequences)->Arg(1000);

}  // namespace
