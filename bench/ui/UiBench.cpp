// The per-frame CPU cost of the practice level's on-screen controls, headless: laying them out
// and writing their quads for the renderer, and routing a finger dragging the stick.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/input/Pointers.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiSystem.h"

namespace {

// On failure the state is already marked as skipped, so a caller only has to return before its
// timing loop.
bool LoadPractice(benchmark::State& state, engine::Engine& engine) {
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) {
        state.SkipWithError(error->c_str());
        return false;
    }
    if (auto error = engine.scenes().LoadNow("Practice")) {
        state.SkipWithError(error->c_str());
        return false;
    }
    engine.Service<engine::Pointers>().forceTouch = true;
    return true;
}

void BM_TouchControlsOverlay(benchmark::State& state) {
    engine::Engine engine;
    if (!LoadPractice(state, engine)) return;
    auto& ui = engine.Service<engine::UiSystem>();
    // Kept outside the loop: clear() leaves the capacity in place, so later passes don't time the
    // vector growing again.
    std::vector<engine::OverlayQuad> overlay;
    for (auto _ : state) {
        overlay.clear();
        ui.AppendOverlay(overlay, 1280, 720);
        benchmark::DoNotOptimize(overlay.data());
    }
    // The list is emptied at the start of each pass, so this is the quad count of the last pass,
    // not a sum.
    state.counters["quads"] = static_cast<double>(overlay.size());
}
BENCHMARK(BM_TouchControlsOverlay)->Unit(benchmark::kMicrosecond);

void BM_StickDrag(benchmark::State& state) {
    engine::Engine engine;
    if (!LoadPractice(state, engine)) return;
    auto& pointers = engine.Service<engine::Pointers>();
    // The finger goes down once, untimed, and is never lifted, so every timed Move continues the
    // same drag of pointer 0.
    pointers.Dispatch({0, engine::PointerPhase::Down, {0.13f, 0.77f}, true});
    float y = 0.77f;
    for (auto _ : state) {
        // Slides from 0.77 to about 0.6 in steps of 0.01, then jumps back, so each Move brings a
        // new position.
        y = y > 0.6f ? y - 0.01f : 0.77f;
        pointers.Dispatch({0, engine::PointerPhase::Move, {0.13f, y}, true});
    }
}
BENCHMARK(BM_StickDrag)->Unit(benchmark::kMicrosecond);

}  // namespace
