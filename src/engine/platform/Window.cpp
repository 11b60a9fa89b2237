/*
 * Opens an SDL window with an OpenGL context and keeps both, with SDL's video subsystem, in one
 * Handles object. Open builds up in a fixed order: video system, driver check, context attributes,
 * window, context, swap interval. A failure at any step returns null with `error` set, and Handles
 * undoes whatever was reached. The other methods work on the finished window.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <optional>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Runs for half-built windows too, hence the null checks. The context goes before its window,
    // and the subsystem is left last because both depend on it.
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

namespace {

// Where no display answers, SDL falls back to drivers that show nothing; a window run takes one
// only when a person asked for it by name (SDL_VIDEODRIVER).
std::optional<std::string> RefuseUnaskedInvisibleDriver() {
    // SDL gives null when no video driver is initialized; that becomes an empty name, which passes
    // as visible.
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "";
    if (driver != "offscreen" && driver != "dummy") return std::nullopt;
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked && *asked) return std::nullopt;
    return "cannot open a window: no display found (check DISPLAY or WAYLAND_DISPLAY; SDL's \"" +
           std::string(driver) + "\" driver would show nothing)";
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start the video system: ") + SDL_GetError();
        return nullptr;
    }
    // Exists from here on so that each early return below also quits the video subsystem started
    // above.
    auto handles = std::make_unique<Handles>();
    if (auto refused = RefuseUnaskedInvisibleDriver()) {
        error = *refused;
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    handles->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!handles->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window(std::move(handles)));
    window->fullscreen_ = settings.fullscreen;
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
    // current. vsync_ turns true only if the driver accepted the interval.
    if (settings.vsync) {
        window->vsync_ = SDL_GL_SetSwapInterval(1) == 0;
        if (!window->vsync_) Log::Warning("the display offers no vsync; frames are paced by the clock");
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    return window;
}

Window::Window(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Defined here, where Handles is complete, because unique_ptr needs the full type to delete it.
Window::~Window() = default;

void Window::ToggleFullscreen() {
    // Mode 0 means windowed. The flag flips only after SDL succeeds, so a failed switch leaves it
    // matching the window.
    const Uint32 mode = fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(handles_->window, mode) != 0) {
        Log::Warning(std::string("cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = !fullscreen_;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(handles_->window);
    // The index is negative on failure, and SDL reports a rate of 0 when it is unspecified; both
    // give 60.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(handles_->window, &width, &height); }

void Window::Swap() { SDL_GL_SwapWindow(handles_->window); }

}  // namespace engine
