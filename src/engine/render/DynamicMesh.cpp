/*
 * Shares one mesh between editable_ and the base class, so edits reach what is drawn.
 */
#include "engine/render/DynamicMesh.h"

namespace engine {

DynamicMesh::DynamicMesh() : editable_(std::make_shared<Mesh>()) {
    mesh = editable_;
    material.shading = Shading::Unlit;
    material.doubleSided = true;
    material.blended = true;
    castShadows = false;
}

}  // namespace engine
