#include "engine/render/DrawBatcher.h"

#include <algorithm>
#include <tuple>

namespace engine {

namespace {
FaceCulling CullingOf(const DrawItem& item, BatchGrouping grouping) {
    if (item.material->doubleSided) return FaceCulling::None;
    if (grouping != BatchGrouping::Depth) return FaceCulling::Back;
    // The sun may light an open surface from behind; a closed mesh's front hides its back.
    return item.mesh->closed() ? FaceCulling::Back : FaceCulling::None;
}

auto KeyOf(const DrawItem& item, BatchGrouping grouping) {
    const Material& m = *item.material;
    const bool depth = grouping == BatchGrouping::Depth;
    return std::make_tuple(item.mesh, CullingOf(item, grouping), depth ? nullptr : m.texture.get(),
                           depth ? Shading::Lit : m.shading);
}

InstanceData InstanceOf(const DrawItem& item) {
    return {item.model, glm::transpose(glm::inverse(glm::mat3(item.model))), item.material->color};
}
}  // namespace

void DrawBatcher::Build(const std::vector<DrawItem>& items, BatchGrouping grouping, std::vector<DrawBatch>& batches,
                        std::vector<InstanceData>& instances) {
    order_.clear();
    for (std::uint32_t i = 0; i < items.size(); ++i) {
        // Casters are the shadow pass's own choice; the main camera leaves out what it cannot see.
        if (grouping == BatchGrouping::Depth ? items[i].castsShadow : items[i].inView) order_.push_back(i);
    }
    if (grouping != BatchGrouping::Blended) {
        // Alike items next to each other, nearest first within each run.
        std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
            const auto keyA = KeyOf(items[a], grouping), keyB = KeyOf(items[b], grouping);
            return keyA != keyB ? keyA < keyB : a < b;
        });
    }
    const std::size_t firstBatch = batches.size();
    for (std::size_t run = 0; run < order_.size();) {
        const DrawItem& first = items[order_[run]];
        const auto key = KeyOf(first, grouping);
        batches.push_back({first.mesh, first.material, CullingOf(first, grouping),
                           static_cast<std::uint32_t>(instances.size()), 0, order_[run]});
        for (; run < order_.size() && KeyOf(items[order_[run]], grouping) == key; ++run) {
            instances.push_back(InstanceOf(items[order_[run]]));
            ++batches.back().instanceCount;
        }
    }
    if (grouping != BatchGrouping::Blended) {
        // Batches whose nearest item is nearer go first, for the depth test to spare the far.
        std::sort(batches.begin() + static_cast<std::ptrdiff_t>(firstBatch), batches.end(),
                  [](const DrawBatch& a, const DrawBatch& b) { return a.nearestItem < b.nearestItem; });
    }
}

}  // namespace engine
