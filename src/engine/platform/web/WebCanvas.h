#pragma once
// The page's canvas with its WebGL 2 context. The canvas fills the page (the page's style sees
// to that); its drawing buffer follows the size the page gives it times the device pixel ratio,
// through resizes and orientation changes.
#include <memory>
#include <string>

namespace engine {

class WebCanvas {
  public:
    // `selector` names the canvas ("#canvas"). Fails with one line when the browser offers no WebGL 2.
    static std::unique_ptr<WebCanvas> Open(const std::string& selector, std::string& error);
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Sizes the drawing buffer to the canvas's page size times the pixel ratio, at most
    // `maxPixelRatio`: a few phones report 4, whose extra pixels cost more than they show.
    // Called every frame, so a resize or a turn of the phone shows in the next frame.
    void FitToPage();
    void DrawableSize(int& width, int& height) const;
    double maxPixelRatio = 3.0;

  private:
    explicit WebCanvas(std::string selector, int context)
        : selector_(std::move(selector)), context_(context) {}

    std::string selector_;
    int context_;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
