#pragma once
// The game's desktop window with its OpenGL 3.3 core context: resizable, fullscreen on request,
// synchronised to the display when the driver allows.
#include <memory>
#include <string>

namespace engine {

struct WindowSettings {
    std::string title = "Kurokumo";
    int width = 1280;   // pixels
    int height = 720;   // pixels
    bool vsync = true;
    bool fullscreen = false;
};

class Window {
public:
    // Fails with one line naming what could not be had: the video system, a display, the window,
    // the context.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }
    // The swap waits for the display.
    bool vsync() const { return vsync_; }
    // Display refreshes per second, 60 when unknown.
    int refreshRate() const;
    // Pixels to draw into (differs from the window size on high-density screens).
    void DrawableSize(int& width, int& height) const;
    void Swap();

private:
    struct Handles;
    explicit Window(std::unique_ptr<Handles> handles);
    std::unique_ptr<Handles> handles_;
    bool fullscreen_ = false;
    bool vsync_ = false;
};

}  // namespace engine
