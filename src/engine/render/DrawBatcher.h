#pragma once
// Turns the frame's draw list into few draws: items that share a mesh and everything of their
// material but its colour become one instanced draw. Reuses its storage, so a steady scene
// allocates nothing frame after frame.
#include <cstdint>
#include <vector>

#include "engine/render/RenderFrame.h"

namespace engine {

struct InstanceData {
    Mat4 model;
    glm::mat3 normalMatrix;  // inverse transpose of the model's upper 3 × 3
    Color color;             // the material colour
};

enum class FaceCulling { Back, None };

struct DrawBatch {
    const Mesh* mesh;
    const Material* material;  // that of the batch's nearest item
    FaceCulling culling;
    std::uint32_t firstInstance;
    std::uint32_t instanceCount;
    std::uint32_t nearestItem;  // index in the item list of the batch's first instance
};

enum class BatchGrouping {
    Surfaces,  // solid surfaces: any items alike merge; batches keep the order of their nearest item
    Blended,   // see-through: only neighbours merge, so the back-to-front order stands
    Depth,     // shadow casters: the material does not matter; open surfaces cast from both sides
};

class DrawBatcher {
public:
    // Appends the batches of `items` to `batches` and their instances to `instances`.
    void Build(const std::vector<DrawItem>& items, BatchGrouping grouping, std::vector<DrawBatch>& batches,
               std::vector<InstanceData>& instances);

private:
    std::vector<std::uint32_t> order_;  // item indices, grouped
};

}  // namespace engine
