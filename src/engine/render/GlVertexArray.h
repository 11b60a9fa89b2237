#pragma once
// Private to the OpenGL backend: interleaved vertices (position 3, normal 3, colour 4, uv 2) and
// triangle indices on the GPU, drawn as instances whose data another buffer holds.
#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

namespace engine {

class GlInstances;

class GlVertexArray {
public:
    static constexpr int kFloatsPerVertex = 12;

    GlVertexArray() = default;
    GlVertexArray(const GlVertexArray&) = delete;
    GlVertexArray& operator=(const GlVertexArray&) = delete;
    ~GlVertexArray();

    void Upload(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices);
    // Instances first .. first + count − 1 of `instances`.
    void Draw(const GlInstances& instances, std::uint32_t first, std::uint32_t count) const;

private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
};

}  // namespace engine
