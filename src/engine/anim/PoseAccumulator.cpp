#include "engine/anim/PoseAccumulator.h"

#include <cassert>

#include "engine/core/Transform.h"

namespace engine {

void PoseAccumulator::Reset(std::size_t boneCount) {
    sums_.assign(boneCount, BoneSum{});
}

void PoseAccumulator::AddRotation(std::size_t bone, float weight, const Quat& rotation) {
    BoneSum& sum = sums_[bone];
    // q and -q are the same rotation; add the one on the same side as the sum so they do not cancel.
    const float side = glm::dot(sum.rotation, rotation) < 0.0f ? -1.0f : 1.0f;
    sum.rotation += rotation * (weight * side);
    sum.rotationWeight += weight;
}

void PoseAccumulator::AddPosition(std::size_t bone, float weight, const Vec3& position) {
    BoneSum& sum = sums_[bone];
    sum.position += position * weight;
    sum.positionWeight += weight;
}

void PoseAccumulator::WriteTo(const std::vector<Ref<Transform>>& bones) const {
    assert(bones.size() == sums_.size());
    for (std::size_t i = 0; i < sums_.size(); ++i) {
        Transform* bone = bones[i].get();
        if (!bone) continue;
        const BoneSum& sum = sums_[i];
        if (sum.rotationWeight > 0.0f) bone->SetLocalRotation(sum.rotation);
        if (sum.positionWeight > 0.0f) bone->SetLocalPosition(sum.position / sum.positionWeight);
    }
}

}  // namespace engine
