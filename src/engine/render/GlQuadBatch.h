#pragma once
// Private to the OpenGL backend: quads gathered into one draw (particles, the screen overlay). Its
// arrays are kept from frame to frame, so a steady frame allocates nothing here.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/GlVertexArray.h"

namespace engine {

class GlQuadBatch {
public:
    void Clear();
    // Corners counter-clockwise from the one at uv (0, 0) when uv runs up.
    void Add(const std::array<Vec3, 4>& corners, const Color& color, const std::array<Vec2, 4>& uv);
    // Draws what was added as one instance, `instance` of `instances`.
    void Draw(const GlInstances& instances, std::uint32_t instance);

private:
    std::vector<float> vertices_;
    std::vector<std::uint32_t> indices_;
    GlVertexArray array_;
};

}  // namespace engine
