#pragma once
// Runs the engine in a window: pump events, one engine frame of real frame time (drawn by the
// OpenGL renderer), swap, pace; until the game quits, the window closes or the frame count runs out.
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"

namespace engine {

class Engine;

struct GameLoopOptions {
    WindowSettings window;
    std::optional<long> frames;  // stop after this many frames
    std::string screenshotPath;  // PNG of the last frame (the first when no frame count is given)
    bool paceFrames = true;      // sleep out short frames when the swap does not wait for the display
    // s of game time per frame whatever the clock says, so a windowed replay matches its headless run
    std::optional<double> fixedFrameTime;
};

class GameLoop {
public:
    // Opens the window and puts the OpenGL renderer in the engine's RenderSystem; a window run
    // never falls back to the headless renderer, so failure is an error naming the cause.
    static std::unique_ptr<GameLoop> Open(Engine& engine, const GameLoopOptions& options, std::string& error);
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    EventPump& events() { return events_; }
    Window& window() { return *window_; }
    long framesRun() const { return framesRun_; }

    // One frame; false once the loop should end, with `error` set if the screenshot failed.
    bool Step(std::string& error);
    // Steps until the end; the error, if any, says what failed.
    std::optional<std::string> Run();

private:
    GameLoop(Engine& engine, const GameLoopOptions& options, std::unique_ptr<Window> window);

    Engine& engine_;
    GameLoopOptions options_;
    std::unique_ptr<Window> window_;
    EventPump events_;
    FramePacer pacer_;
    double frameSeconds_;  // s, the last measured frame, or the fixed one
    long framesRun_ = 0;
};

}  // namespace engine
