/*
 * Creates a WebGL 2 context on a page canvas and keeps the canvas's drawing buffer matched to its
 * laid-out size. FitToPage measures and resizes, remembering the result in width_ and height_;
 * DrawableSize only repeats those numbers, so it is as fresh as the last fit.
 */
#include "engine/platform/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = false;
    attributes.depth = true;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(selector.c_str(), &attributes);
    // Emscripten's context handles are positive; zero or a negative result is a failure.
    if (context <= 0) {
        error = "this browser offers no WebGL 2, which the game needs";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(selector, static_cast<int>(context)));
    canvas->FitToPage();
    return canvas;
}

WebCanvas::~WebCanvas() {
    emscripten_webgl_destroy_context(context_);
}

void WebCanvas::FitToPage() {
    double cssWidth = 0.0, cssHeight = 0.0;
    if (emscripten_get_element_css_size(selector_.c_str(), &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return;
    // The inner max keeps clamp's upper bound from falling below its lower one. A 400-wide canvas
    // at ratio 4 with the limit at 3 gets 1200 pixels.
    const double ratio = std::clamp(emscripten_get_device_pixel_ratio(), 1.0, std::max(1.0, maxPixelRatio));
    const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
    const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
    // Setting a canvas's size clears it even when nothing changes, so an equal size is skipped.
    if (width == width_ && height == height_) return;
    emscripten_set_canvas_element_size(selector_.c_str(), width, height);
    width_ = width;
    height_ = height;
}

void WebCanvas::DrawableSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

}  // namespace engine
