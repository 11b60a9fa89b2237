// render_preview: draws the preview scene in a window and saves it as a PNG.
//   render_preview FILE.png [--frames N] [--effects]
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/RenderSystem.h"
#include "render_preview/PreviewScene.h"

// Returns 0 when the run succeeds, 1 when the window can't be opened or the run fails, and 2 for a
// bad command line.
int main(int argc, char** argv) {
    engine::GameLoopOptions loop;
    render_preview::PreviewOptions preview;
    loop.frames = 30;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--effects") {
            preview.screenEffects = true;
        } else if (argument == "--frames" && i + 1 < argc) {
            // Steps over the number so the loop doesn't take it for the file name. A `--frames`
            // with nothing after it falls through to the usage message.
            loop.frames = std::stol(argv[++i]);
        } else if (loop.screenshotPath.empty() && argument.rfind("--", 0) != 0) {
            // Takes the first bare argument only; a second one, or an unknown flag, ends in the
            // usage message.
            loop.screenshotPath = argument;
        } else {
            std::fprintf(stderr, "usage: render_preview FILE.png [--frames N] [--effects]\n");
            return 2;
        }
    }
    if (loop.screenshotPath.empty()) {
        std::fprintf(stderr, "usage: render_preview FILE.png [--frames N] [--effects]\n");
        return 2;
    }
    engine::Engine engine;
    // The result is dropped: the call is made for its effect on the engine, ahead of building the
    // scene.
    engine.Service<engine::RenderSystem>();
    render_preview::BuildPreviewScene(engine.scene(), preview);
    std::string error;
    auto window = engine::GameLoop::Open(engine, loop, error);
    if (!window) {
        std::fprintf(stderr, "render_preview: %s\n", error.c_str());
        return 1;
    }
    // A value here is the error message; an empty result means success.
    if (auto failed = window->Run()) {
        std::fprintf(stderr, "render_preview: %s\n", failed->c_str());
        return 1;
    }
    return 0;
}
