/*
 * Derives six planes from a view-projection matrix, then tests each mesh's world box against them.
 */
#include "engine/render/ViewFrustum.h"

#include "engine/render/Mesh.h"

namespace engine {

ViewFrustum::ViewFrustum(const Mat4& viewProjection) {
    // glm indexes by column, so transposing makes rows[i] a row.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes_[2 * axis] = rows[3] + rows[axis];
        planes_[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool ViewFrustum::Excludes(const Mesh& mesh, const Mat4& model) const {
    // The world box around the mesh's turned and scaled box.
    const Vec3 center = Vec3(model * Vec4(mesh.center(), 1.0f));
    const glm::mat3 turn(model);
    const Vec3 half = mesh.extent() * 0.5f;
    const Vec3 reach = glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
    for (const Vec4& plane : planes_) {
        const Vec3 normal(plane);
        // Normals are not unit length, which is harmless as both sides scale alike. The right side
        // is the box's furthest reach along the normal.
        if (glm::dot(normal, center) + plane.w < -glm::dot(glm::abs(normal), reach)) return true;
    }
    return false;
}

}  // namespace engine
