/*
 * Collects quads in memory and sends them to the GPU as one indexed draw; what was added stays
 * until Clear, so each new batch has to begin with it.
 */
#include "engine/render/GlQuadBatch.h"

namespace engine {

void GlQuadBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

void GlQuadBatch::Add(const std::array<Vec3, 4>& corners, const Color& color, const std::array<Vec2, 4>& uv) {
    // The index of this quad's first vertex: the second quad starts at 4, and its triangles are 4,
    // 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices_.size() / GlVertexArray::kFloatsPerVertex);
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Quads carry no normal: they are never lit.
        vertices_.insert(vertices_.end(), {corners[i].x, corners[i].y, corners[i].z, 0.0f, 0.0f, 0.0f, color.r, color.g,
                                           color.b, color.a, uv[i].x, uv[i].y});
    }
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GlQuadBatch::Draw(const GlInstances& instances, std::uint32_t instance) {
    if (indices_.empty()) return;
    array_.Upload(vertices_, indices_);
    array_.Draw(instances, instance, 1);
}

}  // namespace engine
