#include "engine/render/GlMesh.h"

#include <vector>

namespace engine {

namespace {
// Interleaved: position 3, normal 3, colour 4, uv 2.
constexpr int kFloatsPerVertex = 12;

void Attribute(GLuint index, GLint size, int offsetFloats) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, kFloatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetFloats) * sizeof(float)));
}
}  // namespace

GlMesh::~GlMesh() {
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlMesh::Upload(const Mesh& mesh) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        Attribute(0, 3, 0);
        Attribute(1, 3, 3);
        Attribute(2, 4, 6);
        Attribute(3, 2, 10);
    }
    const auto& vertices = mesh.vertices();
    std::vector<float> data;
    data.reserve(vertices.size() * kFloatsPerVertex);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec3 normal = mesh.normals().empty() ? Vec3(0.0f) : mesh.normals()[i];
        const Color color = mesh.colors().empty() ? kWhite : mesh.colors()[i];
        const Vec2 uv = mesh.uvs().empty() ? Vec2(0.0f) : mesh.uvs()[i];
        data.insert(data.end(), {vertices[i].x, vertices[i].y, vertices[i].z, normal.x, normal.y, normal.z, color.r,
                                 color.g, color.b, color.a, uv.x, uv.y});
    }
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_DYNAMIC_DRAW);
    const auto& indices = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    indexCount_ = static_cast<GLsizei>(indices.size());
    version_ = mesh.version();
    uploaded_ = true;
}

void GlMesh::Draw(const Mesh& mesh) {
    if (!uploaded_ || version_ != mesh.version()) Upload(mesh);
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
