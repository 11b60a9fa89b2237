#pragma once
// The six planes of a camera's view volume, for leaving out of the main pass what it cannot see.
#include <array>

#include "engine/core/Math.h"

namespace engine {

class Mesh;

class ViewFrustum {
public:
    // From world to clip space in OpenGL's convention (−w ≤ x, y, z ≤ w).
    explicit ViewFrustum(const Mat4& viewProjection);

    // Whether the mesh's bounds, placed by `model`, lie wholly outside one of the planes. A box
    // just off a corner of the view may pass unseen; it is only drawn for nothing.
    bool Excludes(const Mesh& mesh, const Mat4& model) const;

private:
    std::array<Vec4, 6> planes_;  // xyz the inward normal, w the offset
};

}  // namespace engine
