/*
 * Sets up the mesh and material a renderer component draws with, and lists the content fields that
 * fill them.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/FieldList.h"
#include "engine/render/MaterialReader.h"

namespace engine {

// Renderers of the same shape share one mesh, while each has its own material.
MeshRenderer::MeshRenderer(PrimitiveType shape, Color color) : mesh(SharedPrimitiveMesh(shape)) {
    material.color = color;
}

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material)
    : mesh(std::move(mesh)), material(std::move(material)) {}

void MeshRenderer::Describe(FieldList<MeshRenderer>& fields) {
    fields.field("mesh", &MeshRenderer::mesh)
        .field("material", &MeshRenderer::material)
        .field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace engine
