#include "engine/render/GlShadowMap.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlShaders.h"

namespace engine {

namespace {
constexpr int kSourceUnit = 0;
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
    Make(depths_, kScratchSize, true);
    Make(blocks_, kScratchSize, false);
}

GlShadowMap::~GlShadowMap() {
    for (Layer* layer : {&depths_, &blocks_, &filtered_}) {
        if (layer->texture) glDeleteTextures(1, &layer->texture);
        if (layer->framebuffer) glDeleteFramebuffers(1, &layer->framebuffer);
    }
    if (emptyVertexArray_) glDeleteVertexArrays(1, &emptyVertexArray_);
}

void GlShadowMap::Make(Layer& layer, int size, bool depth) {
    if (!layer.texture) glGenTextures(1, &layer.texture);
    if (!layer.framebuffer) glGenFramebuffers(1, &layer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, layer.framebuffer);
    glBindTexture(GL_TEXTURE_2D, layer.texture);
    if (depth) {
        // 16 bits keep steps of millimetres over the sun's box, with half the memory to write and read.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, layer.texture, 0);
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    } else {
        // Half floats would round the mean depth too coarsely over the sun's box.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer.texture, 0);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlShadowMap::BeginDrawing(int size, glm::ivec2 origin) {
    if (size != size_) {
        Make(filtered_, size, false);
        size_ = size;
    }
    origin_ = origin;
}

glm::ivec2 GlShadowMap::Place(glm::ivec2 extent) {
    if (cursor_.x + extent.x > kScratchSize) {
        cursor_ = {0, cursor_.y + rowHeight_};
        rowHeight_ = 0;
    }
    if (cursor_.y + extent.y > kScratchSize) FilterPlaced();
    const glm::ivec2 at = cursor_;
    cursor_.x += extent.x;
    rowHeight_ = std::max(rowHeight_, extent.y);
    return at;
}

Mat4 GlShadowMap::BeginTile(const TexelRect& tile) {
    // The tile's depths and those a texel up and right of it, which its blocks read.
    const glm::ivec2 extent(tile.x1 - tile.x0 + 1, tile.y1 - tile.y0 + 1);
    const glm::ivec2 at = Place(extent);
    placed_.push_back({tile, at});
    glBindFramebuffer(GL_FRAMEBUFFER, depths_.framebuffer);
    glViewport(0, 0, kScratchSize, kScratchSize);
    glEnable(GL_SCISSOR_TEST);
    glScissor(at.x, at.y, extent.x, extent.y);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // The box's texel (x, y) lands on the scratch texel (x, y) less the tile's corner, plus where
    // it is placed.
    const float scale = static_cast<float>(size_) / static_cast<float>(kScratchSize);
    const Vec2 corner = Vec2(glm::ivec2(tile.x0, tile.y0) - at) * (2.0f / static_cast<float>(kScratchSize));
    return glm::scale(glm::translate(Mat4(1.0f), Vec3(Vec2(scale - 1.0f) - corner, 0.0f)), Vec3(scale, scale, 1.0f));
}

void GlShadowMap::EndDrawing() { FilterPlaced(); }

void GlShadowMap::FilterPlaced() {
    if (placed_.empty()) return;
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindFramebuffer(GL_FRAMEBUFFER, blocks_.framebuffer);
    filter_.Use();
    glBindVertexArray(emptyVertexArray_);
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);
    glBindTexture(GL_TEXTURE_2D, depths_.texture);
    // Each tile's blocks where its depths were placed, so a block's depths are up and right of it.
    for (const Placed& p : placed_) {
        glViewport(p.at.x, p.at.y, p.tile.x1 - p.tile.x0, p.tile.y1 - p.tile.y0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, blocks_.framebuffer);
    glBindTexture(GL_TEXTURE_2D, filtered_.texture);
    std::array<StoredPiece, 4> pieces;
    for (const Placed& p : placed_) {
        const int count = ShadowScroll::Pieces(p.tile, origin_, size_, pieces);
        for (int i = 0; i < count; ++i) {
            const StoredPiece& piece = pieces[static_cast<std::size_t>(i)];
            const TexelRect& to = piece.stored;
            // Back in the box, then from the tile's corner to where it was placed.
            const glm::ivec2 from = glm::ivec2(to.x0, to.y0) - piece.offset - glm::ivec2(p.tile.x0, p.tile.y0) + p.at;
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, to.x0, to.y0, from.x, from.y, to.x1 - to.x0, to.y1 - to.y0);
        }
    }
    // The scratch is free again.
    placed_.clear();
    cursor_ = glm::ivec2(0);
    rowHeight_ = 0;
}

void GlShadowMap::BindFiltered(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, filtered_.texture);
}

}  // namespace engine
