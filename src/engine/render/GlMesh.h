#pragma once
// Private to the OpenGL backend: one mesh on the GPU, uploaded again when its version changes.
#include <epoxy/gl.h>

#include "engine/render/Mesh.h"

namespace engine {

class GlMesh {
public:
    GlMesh() = default;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    // Uploads `mesh` if this copy is older, then draws all its triangles.
    void Draw(const Mesh& mesh);

private:
    void Upload(const Mesh& mesh);

    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLsizei indexCount_ = 0;
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
};

}  // namespace engine
