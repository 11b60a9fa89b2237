#pragma once
// The game's loop in the browser: one engine frame of real frame time on each of the browser's
// animation frames (the engine runs its fixed steps inside, as on the desktop), drawn into the
// canvas by the OpenGL renderer on WebGL 2.
#include <memory>
#include <string>

#include "engine/platform/web/WebCanvas.h"

namespace engine {

class Engine;

class WebLoop {
  public:
    // Puts the OpenGL renderer in the engine's RenderSystem; fails with one line naming the cause.
    static std::unique_ptr<WebLoop> Open(Engine& engine, std::unique_ptr<WebCanvas> canvas,
                                         std::string& error);

    WebCanvas& canvas() { return *canvas_; }
    // Hands the loop to the browser and does not return; the loop must live as long as the page.
    [[noreturn]] void Run();

  private:
    WebLoop(Engine& engine, std::unique_ptr<WebCanvas> canvas)
        : engine_(engine), canvas_(std::move(canvas)) {}
    static void Frame(void* loop);
    void Step();

    Engine& engine_;
    std::unique_ptr<WebCanvas> canvas_;
    double lastSeconds_ = -1.0;  // s, the previous frame's clock reading
};

}  // namespace engine
