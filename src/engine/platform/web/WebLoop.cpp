#include "engine/platform/web/WebLoop.h"

#include <emscripten.h>

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
constexpr double kFirstFrame = 1.0 / 60.0;  // s, before two frames can be timed

// clang-format off
EM_JS(void, kurokumo_page_ended, (), {
    if (Module.onGameEnded) Module.onGameEnded();
});
// clang-format on
}  // namespace

std::unique_ptr<WebLoop> WebLoop::Open(Engine& engine, std::unique_ptr<WebCanvas> canvas,
                                       std::string& error) {
    auto renderer = GlRenderer::Create(error);
    if (!renderer) return nullptr;
    engine.Service<RenderSystem>().SetRenderer(std::move(renderer));
    return std::unique_ptr<WebLoop>(new WebLoop(engine, std::move(canvas)));
}

void WebLoop::Run() {
    // 0 frames per second: the browser's own animation frames.
    emscripten_set_main_loop_arg(&WebLoop::Frame, this, 0, true);
    std::abort();  // not reached: the call above unwinds to the browser
}

void WebLoop::Frame(void* loop) {
    static_cast<WebLoop*>(loop)->Step();
}

void WebLoop::Step() {
    if (engine_.quitRequested()) {
        emscripten_cancel_main_loop();
        kurokumo_page_ended();
        return;
    }
    const double now = emscripten_get_now() / 1000.0;
    const double frameSeconds = lastSeconds_ < 0.0 ? kFirstFrame : now - lastSeconds_;
    lastSeconds_ = now;
    canvas_->FitToPage();
    int width = 0, height = 0;
    canvas_->DrawableSize(width, height);
    engine_.Service<RenderSystem>().SetViewportSize(width, height);
    engine_.Frame(frameSeconds);
}

}  // namespace engine
