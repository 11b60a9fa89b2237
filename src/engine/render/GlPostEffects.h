#pragma once
// Private to the OpenGL backend: the screen effects, from the drawn scene to the window.
#include <array>
#include <memory>
#include <string>

#include "engine/render/GlProgram.h"
#include "engine/render/GlTarget.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class GlPostEffects {
public:
    static std::unique_ptr<GlPostEffects> Create(std::string& error);
    GlPostEffects(const GlPostEffects&) = delete;
    GlPostEffects& operator=(const GlPostEffects&) = delete;
    ~GlPostEffects();

    // Motion blur, then blur, then glow, from `scene` into the window's framebuffer.
    void Apply(const ScreenEffects& effects, const GlTarget& scene, int width, int height);
    // The frame went straight to the window: a motion blur turned on later starts afresh.
    void Bypass() { historyValid_ = false; }

private:
    GlPostEffects(GlProgram combine, GlProgram blur);
    using TargetPair = std::array<GlTarget, 2>;
    // a · weightA + b · weightB into `into` (the window when null).
    void Combine(const GlTarget& a, const Vec4& weightA, const GlTarget& b, const Vec4& weightB, GlTarget* into,
                 int width, int height);
    // A quarter-size blurred copy of `source`, made in `work`.
    const GlTarget& Blurred(const GlTarget& source, int iterations, float spread, TargetPair& work, int width, int height);
    void DrawFullScreen() const;

    GlProgram combine_;
    GlProgram blur_;
    GLuint emptyVertexArray_ = 0;
    TargetPair history_;
    int historyIndex_ = 0;
    bool historyValid_ = false;
    TargetPair blurWork_;
    TargetPair glowWork_;
};

}  // namespace engine
