/*
 * Keeps a mesh's vertices and indices in GPU buffers and draws them as instances. Upload records
 * the attribute layout once and refills the buffers on each call; Draw then joins them with a
 * range of instance data, so it needs an Upload first.
 */
#include "engine/render/GlVertexArray.h"

#include <cstdint>

#include "engine/render/GlInstances.h"

namespace engine {

namespace {
void Attribute(GLuint index, GLint size, int offsetFloats) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, GlVertexArray::kFloatsPerVertex * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offsetFloats) * sizeof(float)));
}
}  // namespace

GlVertexArray::~GlVertexArray() {
    if (!vao_) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void GlVertexArray::Upload(const std::vector<float>& vertices, const std::vector<std::uint32_t>& indices) {
    if (!vao_) {
        glGenVertexArrays(1, &vao_);
        glGenBuffers(1, &vertexBuffer_);
        glGenBuffers(1, &indexBuffer_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        // The vertex array remembers this binding, so later calls get the index buffer back just
        // by binding the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // Offsets count floats: 3 + 3 + 4 + 2 fill the 12 of a vertex.
        Attribute(0, 3, 0);
        Attribute(1, 3, 3);
        Attribute(2, 4, 6);
        Attribute(3, 2, 10);
        GlInstances::EnableAttributes();
    }
    glBindVertexArray(vao_);
    // Unlike the index buffer, this binding is not part of the vertex array and must be renewed
    // before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_DYNAMIC_DRAW);
    indexCount_ = static_cast<GLsizei>(indices.size());
}

void GlVertexArray::Draw(const GlInstances& instances, std::uint32_t first, std::uint32_t count) const {
    glBindVertexArray(vao_);
    // Must follow the bind above, because attribute pointers are stored in the bound vertex array.
    instances.Point(first);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
}

}  // namespace engine
