/*
 * Takes the drawn scene through motion blur, blur and glow, each optional and each reading the
 * result before it, and ends with a draw into framebuffer 0. A pass is one triangle drawn by one
 * of two programs: a weighted sum of two textures, or a blur. Motion blur carries its result from
 * frame to frame in two targets that swap roles, so a frame that skips Apply has to be reported
 * through Bypass.
 */
#include "engine/render/GlPostEffects.h"

#include <algorithm>

#include "engine/render/GlShaders.h"

namespace engine {

namespace {
constexpr int kGlowIterations = 3;
constexpr float kGlowSpread = 0.7f;  // quarter-size pixels per pass
const Vec4 kFull{1.0f};
const Vec4 kNone{0.0f};
}  // namespace

std::unique_ptr<GlPostEffects> GlPostEffects::Create(std::string& error) {
    auto combine = GlProgram::Build("combine", GlShaders::kFullScreenVertex, GlShaders::kCombineFragment, error);
    if (!combine) return nullptr;
    auto blur = GlProgram::Build("blur", GlShaders::kFullScreenVertex, GlShaders::kBlurFragment, error);
    if (!blur) return nullptr;
    return std::unique_ptr<GlPostEffects>(new GlPostEffects(std::move(*combine), std::move(*blur)));
}

GlPostEffects::GlPostEffects(GlProgram combine, GlProgram blur) : combine_(std::move(combine)), blur_(std::move(blur)) {
    glGenVertexArrays(1, &emptyVertexArray_);
    // Sampler units belong to the program and stay set, so once is enough; glUniform writes to the
    // program in use, hence Use first.
    combine_.Use();
    combine_.Set("a", 0);
    combine_.Set("b", 1);
    blur_.Use();
    blur_.Set("source", 0);
}

GlPostEffects::~GlPostEffects() {
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

void GlPostEffects::DrawFullScreen() const {
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlPostEffects::Combine(const GlTarget& a, const Vec4& weightA, const GlTarget& b, const Vec4& weightB,
                            GlTarget* into, int width, int height) {
    if (into) {
        into->Bind(width, height, false);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    }
    combine_.Use();
    combine_.Set("weightA", weightA);
    combine_.Set("weightB", weightB);
    a.BindColor(0);
    b.BindColor(1);
    DrawFullScreen();
}

const GlTarget& GlPostEffects::Blurred(const GlTarget& source, int iterations, float spread, TargetPair& work,
                                       int width, int height) {
    const int w = std::max(width / 4, 1), h = std::max(height / 4, 1);
    blur_.Use();
    const GlTarget* from = &source;
    // The first pass shrinks; each later one reaches a little further.
    for (int pass = 0; pass <= iterations; ++pass) {
        // The passes alternate between the two targets, so none reads the texture it is writing.
        // With 3 iterations four passes write 0, 1, 0, 1 and the result is in work[1].
        GlTarget& to = work[static_cast<std::size_t>(pass % 2)];
        // With a spread of 0.7 the reaches are 1, 0.5, 1.2 and 1.9, in texels of the texture being
        // read, which is the full-size source only in pass 0.
        const float reach = pass == 0 ? 1.0f : 0.5f + static_cast<float>(pass - 1) * spread;
        to.Bind(w, h, false);
        blur_.Set("offset", Vec2(reach / static_cast<float>(from->width()), reach / static_cast<float>(from->height())));
        from->BindColor(0);
        DrawFullScreen();
        from = &to;
    }
    return *from;
}

void GlPostEffects::Apply(const ScreenEffects& effects, const GlTarget& scene, int width, int height) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const GlTarget* current = &scene;
    if (effects.motionBlur) {
        // With 0.8 kept, the result is 0.2 of this frame and 0.8 of the history. Without a valid
        // history the weight is 0 and the scene passes through unchanged.
        const float keep = historyValid_ ? *effects.motionBlur : 0.0f;
        GlTarget& next = history_[static_cast<std::size_t>(historyIndex_ ^ 1)];
        Combine(*current, Vec4(1.0f - keep), history_[static_cast<std::size_t>(historyIndex_)], Vec4(keep), &next,
                width, height);
        historyIndex_ ^= 1;
        historyValid_ = true;
        current = &next;
    } else {
        historyValid_ = false;
    }
    if (effects.blur) current = &Blurred(*current, effects.blur->iterations, effects.blur->spread, blurWork_, width, height);
    if (effects.glow) {
        // Glow has its own pair of targets, because the picture it reads, and adds to below, may
        // itself lie in blurWork_.
        const GlTarget& glow = Blurred(*current, kGlowIterations, kGlowSpread, glowWork_, width, height);
        Combine(*current, kFull, glow, effects.glow->tint * effects.glow->intensity, nullptr, width, height);
        return;
    }
    Combine(*current, kFull, *current, kNone, nullptr, width, height);
}

}  // namespace engine
