// Frame cost at 1280×720 in a real window (run it under xvfb-run to measure Mesa's software
// renderer): a frame that only clears and swaps, the preview scene with screen effects off and on,
// the practice level with screen effects and sun shadows each off and on, the game scene turned
// into each level with its scenery, seen from the level's start, and a level-sized field
// of 500 boxes in a few sizes and colours with shadows off and on, all standing or some running
// about (their shadows are drawn again each frame), and seen by a walking camera (the sun's box
// steps every few strides, its map with it) or under a turning sun (the whole map is drawn again every frame,
// the cost of each such redraw). Besides the wall clock each reports the time of all the process's
// threads per frame, which a busy machine disturbs less, that of the dearest frame, and how many
// of the scene's renderers the main camera draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "../ScratchProgress.h"
#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/RenderSystem.h"
#include "game/GameManager.h"
#include "render_preview/PreviewScene.h"

namespace {

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
    const double cpuBefore = ProcessCpuSeconds();
    double worstFrame = 0.0;
    for (auto _ : state) {
        const double frameBefore = ProcessCpuSeconds();
        loop->Step(error);
        worstFrame = std::max(worstFrame, ProcessCpuSeconds() - frameBefore);
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // The software renderer draws on worker threads; their time counts too, and unlike the wall
    // clock it hardly moves when other work shares the machine.
    state.counters["cpu_ms_all_threads"] =
        (ProcessCpuSeconds() - cpuBefore) * 1000.0 / static_cast<double>(state.iterations());
    // A frame that draws the whole shadow map shows here as a hitch.
    state.counters["worst_frame_cpu_ms"] = worstFrame * 1000.0;
    // How much of the scene the main camera leaves out.
    const engine::RenderFrame& frame = engine.Service<engine::RenderSystem>().GatherFrame();
    const auto inView = [](const engine::DrawItem& item) { return item.inView; };
    state.counters["drawn_in_view"] = static_cast<double>(std::count_if(frame.opaque.begin(), frame.opaque.end(), inView) +
                                                          std::count_if(frame.transparent.begin(), frame.transparent.end(), inView));
    int renderers = 0;
    engine.scene().ForEachObjectOfType<engine::MeshRenderer>([&](const engine::MeshRenderer*) { ++renderers; });
    state.counters["renderers"] = renderers;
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

void BM_GamePlayLevel(benchmark::State& state) {
    engine::Engine engine;
    if (auto error = app::SetUpContent(engine, app::ContentRoot())) return state.SkipWithError(error->c_str());
    const int level = static_cast<int>(state.range(0));
    bench::Progress().SetLevel(level);
    bench::Progress().SetLevelUnlock(level);
    if (auto error = engine.scenes().LoadNow("GamePlay")) return state.SkipWithError(error->c_str());
    engine.Frame(1.0 / 60.0);  // the level's set-up
    if (kurokumo::GameManager::instance) kurokumo::GameManager::instance->skipAnim();
    RunFrames(state, engine);
}
BENCHMARK(BM_GamePlayLevel)->ArgName("level")->DenseRange(1, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs to and fro along `way` at up to 6 m/s, one frame's worth of a 60 Hz frame at a time,
// whatever the bench's own frame rate.
class Runner : public engine::Component {
public:
    engine::Vec3 way{1, 0, 0};  // unit

    void Start() override { start_ = transform().position(); }
    void Update() override {
        phase_ += 2.0f / 60.0f;
        transform().SetPosition(start_ + way * (3.0f * std::sin(phase_)));
    }

private:
    engine::Vec3 start_{0.0f};
    float phase_ = 0.0f;
};

// Turns the sun a little about the vertical every frame, so the shadow map goes stale each time.
class SunTurner : public engine::Component {
public:
    void Update() override {
        yaw_ += 0.05f;
        transform().SetEulerAngles({35.0f, yaw_, 0.0f});
    }

private:
    float yaw_ = 30.0f;
};

// Rows of crates, walls and pillars across a 60 m square, the way a level is built from boxes;
// every `runnerEvery`th box runs about (none at 0); the camera may walk to and fro, so that the
// sun's shadow box moves a step every half second or so.
void BuildBoxField(engine::Scene& scene, int runnerEvery, bool walkingCamera = false) {
    using engine::Vec3;
    const engine::Color colours[] = {engine::Color32(150, 110, 70), engine::Color32(160, 160, 165),
                                     engine::Color32(120, 95, 80)};
    const Vec3 sizes[] = {{1, 1, 1}, {1, 4, 1}, {4, 2, 0.5f}, {2, 0.5f, 2}};
    engine::GameObject& ground = scene.CreateObject("Ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.transform().SetLocalScale({80, 1, 80});
    ground.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color32(90, 120, 80));
    constexpr int kSide = 25;  // 25 × 20 = 500 boxes
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < kSide; ++column) {
            const int kind = (row * 7 + column * 3) % 4;
            engine::GameObject& box = scene.CreateObject("Box");
            box.transform().SetLocalScale(sizes[kind]);
            box.transform().SetPosition({(column - kSide / 2) * 2.5f, sizes[kind].y * 0.5f, row * 3.0f - 10.0f});
            box.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, colours[(row + column) % 3]);
            if (runnerEvery > 0 && (row * kSide + column) % runnerEvery == 0) box.AddComponent<Runner>();
        }
    }
    engine::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({35.0f, 30.0f, 0.0f});
    sun.AddComponent<engine::Light>();
    engine::GameObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0, 4, -16});
    eye.transform().SetEulerAngles({12.0f, 0.0f, 0.0f});
    eye.AddComponent<engine::Camera>();
    if (walkingCamera) eye.AddComponent<Runner>().way = {0, 0, 1};
}

void BM_BoxField(benchmark::State& state) {
    engine::Engine engine;
    BuildBoxField(engine.scene(), static_cast<int>(state.range(1)));
    engine.Service<engine::RenderSystem>().settings().shadows = state.range(0) != 0;
    RunFrames(state, engine);
}
BENCHMARK(BM_BoxField)
    ->ArgNames({"shadows", "runnerEvery"})
    ->ArgsProduct({{0, 1}, {0, 25}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_BoxFieldWalkingCamera(benchmark::State& state) {
    engine::Engine engine;
    BuildBoxField(engine.scene(), 0, true);
    engine.Service<engine::RenderSystem>().settings().shadows = state.range(0) != 0;
    RunFrames(state, engine);
}
BENCHMARK(BM_BoxFieldWalkingCamera)->ArgName("shadows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoxFieldTurningSun(benchmark::State& state) {
    engine::Engine engine;
    BuildBoxField(engine.scene(), 0);
    engine.scene().Find("Sun")->AddComponent<SunTurner>();
    engine.Service<engine::RenderSystem>().settings().shadows = state.range(0) != 0;
    RunFrames(state, engine);
}
BENCHMARK(BM_BoxFieldTurningSun)->ArgName("shadows")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
