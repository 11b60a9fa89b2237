// Frame cost at 1280×720 in a real window (run it under xvfb-run to measure Mesa's software
// renderer): a frame that only clears and swaps, the preview scene with screen effects off and on,
// and the practice level with screen effects and sun shadows each off and on.
#include <benchmark/benchmark.h>

#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/RenderSystem.h"
#include "render_preview/PreviewScene.h"

namespace {

void RunFrames(benchmark::State& state, engine::Engine& engine, bool addEffects = false) {
    engine::GameLoopOptions options;
    options.window.vsync = false;
    options.paceFrames = false;
    std::string error;
    auto loop = engine::GameLoop::Open(engine, options, error);
    if (!loop) {
        state.SkipWithError(("no window to draw in: " + error).c_str());
        return;
    }
    for (int warmUp = 0; warmUp < 5; ++warmUp) loop->Step(error);
    if (addEffects) {
        // After the first frames, when the hero camera has set its own blur aside.
        engine::GameObject& camera = engine::Camera::Main(engine.scene())->gameObject();
        camera.AddComponent<engine::MotionBlur>().blurAmount = 0.5f;
        camera.AddComponent<engine::Blur>();
        camera.AddComponent<engine::Glow>();
    }
    for (auto _ : state) loop->Step(error);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ClearAndSwap(benchmark::State& state) {
    engine::Engine engine;
    auto& camera = engine.scene().CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    RunFrames(state, engine);
}
BENCHMARK(BM_ClearAndSwap)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PreviewScene(benchmark::State& state) {
    engine::Engine engine;
    render_preview::BuildPreviewScene(engine.scene(), {.screenEffects = state.range(0) != 0});
    RunFrames(state, engine);
}
BENCHMARK(BM_PreviewScene)->ArgName("effects")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PracticeScene(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) return state.SkipWithError(error->c_str());
    if (auto error = engine.scenes().LoadNow("Practice")) return state.SkipWithError(error->c_str());
    engine.Service<engine::RenderSystem>().settings().shadows = state.range(1) != 0;
    RunFrames(state, engine, state.range(0) != 0);
}
BENCHMARK(BM_PracticeScene)
    ->ArgNames({"effects", "shadows"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
