#pragma once
// A mesh that game code rebuilds while it plays (sword trails): the renderer draws its own mesh,
// which starts empty, in object space, both faces, unlit and blended with its vertex colours,
// casting no shadow.
#include "engine/render/MeshRenderer.h"

namespace engine {

class DynamicMesh : public MeshRenderer {
public:
    DynamicMesh();
    Mesh& editable() { return *editable_; }

private:
    std::shared_ptr<Mesh> editable_;
};

}  // namespace engine
