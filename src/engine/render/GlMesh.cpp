/*
 * Interleaves a mesh's separate attribute arrays into one float stream for the GPU, and does so
 * again only when the mesh's version differs from the one last uploaded.
 */
#include "engine/render/GlMesh.h"

namespace engine {

void GlMesh::Upload(const Mesh& mesh) {
    const auto& vertices = mesh.vertices();
    staging_.clear();
    staging_.reserve(vertices.size() * GlVertexArray::kFloatsPerVertex);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // An empty attribute list means a default for the whole mesh; a list that isn't empty is
        // indexed by vertex, so it must be as long as the positions.
        const Vec3 normal = mesh.normals().empty() ? Vec3(0.0f) : mesh.normals()[i];
        const Color color = mesh.colors().empty() ? kWhite : mesh.colors()[i];
        const Vec2 uv = mesh.uvs().empty() ? Vec2(0.0f) : mesh.uvs()[i];
        staging_.insert(staging_.end(), {vertices[i].x, vertices[i].y, vertices[i].z, normal.x, normal.y, normal.z,
                                         color.r, color.g, color.b, color.a, uv.x, uv.y});
    }
    array_.Upload(staging_, mesh.triangles());
    version_ = mesh.version();
    uploaded_ = true;
}

void GlMesh::Draw(const Mesh& mesh, const GlInstances& instances, std::uint32_t first, std::uint32_t count) {
    if (!uploaded_ || version_ != mesh.version()) Upload(mesh);
    array_.Draw(instances, first, count);
}

}  // namespace engine
