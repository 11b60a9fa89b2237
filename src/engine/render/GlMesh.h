#pragma once
// Private to the OpenGL backend: one mesh on the GPU, uploaded again when its version changes.
#include <cstdint>
#include <vector>

#include "engine/render/GlVertexArray.h"
#include "engine/render/Mesh.h"

namespace engine {

class GlMesh {
public:
    // Uploads `mesh` if this copy is older, then draws instances first .. first + count − 1.
    void Draw(const Mesh& mesh, const GlInstances& instances, std::uint32_t first, std::uint32_t count);

private:
    void Upload(const Mesh& mesh);

    GlVertexArray array_;
    std::vector<float> staging_;  // kept, so a mesh rebuilt every frame allocates nothing here
    std::uint64_t version_ = 0;
    bool uploaded_ = false;
};

}  // namespace engine
