#pragma once
// The OpenGL 3.3 core backend. Needs a current context (the platform window makes one).
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class GlRenderer : public Renderer {
public:
    // Fails with a clear reason when the context is missing, too old, or a shader does not build.
    static std::unique_ptr<GlRenderer> Create(std::string& error);
    ~GlRenderer() override;

    void Render(const RenderFrame& frame) override;
    std::optional<Image> ReadPixels(std::string& error) override;

private:
    struct State;
    explicit GlRenderer(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace engine
