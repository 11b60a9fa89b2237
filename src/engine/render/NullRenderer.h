#pragma once
// Draws nothing; keeps the last frame it was given so headless tests can look at it.
#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    void Render(const RenderFrame& frame) override {
        lastFrame_ = frame;
        ++framesRendered_;
    }
    std::optional<Image> ReadPixels(std::string& error) override {
        error = "the headless renderer draws no pixels";
        return std::nullopt;
    }

    const RenderFrame& lastFrame() const { return lastFrame_; }
    long framesRendered() const { return framesRendered_; }

private:
    RenderFrame lastFrame_;
    long framesRendered_ = 0;
};

}  // namespace engine
