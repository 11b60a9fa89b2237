/*
 * Opens the window and renderer, then runs the engine frame by frame until a quit or the last
 * wanted frame. Each Step handles events, runs and draws a frame, swaps and lets the pacer measure
 * it; that time drives the next frame. Errors travel through one string, which Run returns if it
 * is not empty.
 */
#include "engine/platform/GameLoop.h"

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {

namespace {
double ShortestFrame(const GameLoopOptions& options, const Window& window) {
    // A frame length of 0 turns the pacer's sleep off, since with vsync the swap already waits for
    // the display.
    if (!options.paceFrames || window.vsync()) return 0.0;
    return 1.0 / window.refreshRate();
}
}  // namespace

std::unique_ptr<GameLoop> GameLoop::Open(Engine& engine, const GameLoopOptions& options, std::string& error) {
    auto window = Window::Open(options.window, error);
    if (!window) return nullptr;
    auto renderer = GlRenderer::Create(error);
    if (!renderer) return nullptr;
    engine.Service<RenderSystem>().SetRenderer(std::move(renderer));
    return std::unique_ptr<GameLoop>(new GameLoop(engine, options, std::move(window)));
}

// The `window` parameter is empty once moved from, so the later members use window_, which has to
// be declared before them.
GameLoop::GameLoop(Engine& engine, const GameLoopOptions& options, std::unique_ptr<Window> window)
    : engine_(engine),
      options_(options),
      window_(std::move(window)),
      events_(window_.get()),
      pacer_(ShortestFrame(options, *window_)),
      frameSeconds_(options.fixedFrameTime.value_or(1.0 / 60.0)) {}

GameLoop::~GameLoop() {
    // The GL renderer's objects go while their context still exists.
    engine_.Service<RenderSystem>().SetRenderer(std::make_unique<NullRenderer>());
}

bool GameLoop::Step(std::string& error) {
    events_.Poll();
    if (events_.quitRequested() || engine_.quitRequested()) return false;
    RenderSystem& render = engine_.Service<RenderSystem>();
    int width = 0, height = 0;
    window_->DrawableSize(width, height);
    render.SetViewportSize(width, height);
    engine_.Frame(frameSeconds_);
    ++framesRun_;
    // Without a frame count, a screenshot run ends after one frame, and any other run gets -1,
    // which leaves it going until a quit.
    const long lastFrame = options_.frames.value_or(options_.screenshotPath.empty() ? -1 : 1);
    const bool finished = framesRun_ == lastFrame;
    if (finished && !options_.screenshotPath.empty()) {
        // The picture is read before the swap, because the back buffer's contents are undefined
        // afterwards.
        auto picture = render.renderer().ReadPixels(error);
        if (!picture) {
            error = "cannot take the screenshot: " + error;
        } else if (auto failed = picture->SavePng(options_.screenshotPath)) {
            error = *failed;
        }
    }
    window_->Swap();
    const double measured = pacer_.Tick();
    // A fixed frame time replaces the measured one for the engine only; Tick still paces the loop.
    frameSeconds_ = options_.fixedFrameTime.value_or(measured);
    return !finished && !engine_.quitRequested();
}

std::optional<std::string> GameLoop::Run() {
    std::string error;
    while (Step(error)) {
    }
    if (!error.empty()) return error;
    return std::nullopt;
}

}  // namespace engine
