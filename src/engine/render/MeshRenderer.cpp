#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer::MeshRenderer(PrimitiveType shape, Color color) : mesh(SharedPrimitiveMesh(shape)) {
    material.color = color;
}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

}  // namespace engine
