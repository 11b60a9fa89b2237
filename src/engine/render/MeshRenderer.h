#pragma once
// Draws a mesh with a material at its object's transform.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

template <class T>
class FieldList;

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType shape, Color color = kWhite);
    MeshRenderer(std::shared_ptr<const Mesh> mesh, Material material);

    std::shared_ptr<const Mesh> mesh;
    Material material;
    bool castShadows = true;  // see-through materials never do

    // The mesh is named by its primitive shape ("Box"), the material by its colour.
    static void Describe(FieldList<MeshRenderer>& fields);
};

}  // namespace engine
