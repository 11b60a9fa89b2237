#include "engine/render/GlShadowMap.h"

#include <algorithm>
#include <array>

#include "engine/render/GlShaders.h"

namespace engine {

namespace {
constexpr int kSourceUnit = 0;

void SetSampling(GLint filter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The filtered texels of the box whose blocks of depths meet `area`: a block reaches one texel up
// and right.
TexelRect Filtered(const TexelRect& area) {
    return {std::max(area.x0 - 1, 0), std::max(area.y0 - 1, 0), area.x1, area.y1};
}
}  // namespace

std::unique_ptr<GlShadowMap> GlShadowMap::Create(std::string& error) {
    auto filter = GlProgram::Build("shadow filter", GlShaders::kFullScreenVertex, GlShaders::kShadowFilterFragment, error);
    if (!filter) return nullptr;
    return std::unique_ptr<GlShadowMap>(new GlShadowMap(std::move(*filter)));
}

GlShadowMap::GlShadowMap(GlProgram filter) : filter_(std::move(filter)) {
    glGenVertexArrays(1, &emptyVertexArray_);
    filter_.Use();
    filter_.Set("depths", kSourceUnit);
}

GlShadowMap::~GlShadowMap() {
    for (Layer* layer : {&depth_, &filtered_}) {
        if (layer->texture) glDeleteTextures(1, &layer->texture);
        if (layer->framebuffer) glDeleteFramebuffers(1, &layer->framebuffer);
    }
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

void GlShadowMap::Allocate(int size) {
    for (Layer* layer : {&depth_, &filtered_}) {
        if (!layer->texture) glGenTextures(1, &layer->texture);
        if (!layer->framebuffer) glGenFramebuffers(1, &layer->framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, layer->framebuffer);
        glBindTexture(GL_TEXTURE_2D, layer->texture);
        if (layer == &depth_) {
            // 16 bits keep steps of millimetres over the sun's box, with half the memory to write and read.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                         nullptr);
            SetSampling(GL_NEAREST);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer->texture, 0);
            glDrawBuffer(GL_NONE);
        } else {
            // Half floats would round the mean square too coarsely for the variance taken from it.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            SetSampling(GL_LINEAR);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer->texture, 0);
        }
        glReadBuffer(GL_NONE);
    }
    size_ = size;
}

void GlShadowMap::BeginDrawing(int size) {
    if (size != size_) Allocate(size);
    glBindFramebuffer(GL_FRAMEBUFFER, depth_.framebuffer);
    glViewport(0, 0, size, size);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
}

void GlShadowMap::BeginPatch(const TexelRect& stored) const {
    glScissor(stored.x0, stored.y0, stored.x1 - stored.x0, stored.y1 - stored.y0);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlShadowMap::EndDrawing(const std::vector<TexelRect>& areas, glm::ivec2 origin) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    filter_.Use();
    glBindVertexArray(emptyVertexArray_);
    glBindFramebuffer(GL_FRAMEBUFFER, filtered_.framebuffer);
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);
    glBindTexture(GL_TEXTURE_2D, depth_.texture);
    std::array<StoredPiece, 4> pieces;
    for (const TexelRect& area : areas) {
        const int count = ShadowScroll::Pieces(Filtered(area), origin, size_, pieces);
        for (int i = 0; i < count; ++i) {
            const TexelRect& r = pieces[static_cast<std::size_t>(i)].stored;
            glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

void GlShadowMap::BindFiltered(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, filtered_.texture);
}

}  // namespace engine
