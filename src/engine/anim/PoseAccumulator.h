#pragma once
// Sums the weighted local poses that the playing states give each bone, then writes their
// normalised blend. A bone that no state touched keeps the pose it had.
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Transform;

class PoseAccumulator {
  public:
    void Reset(std::size_t boneCount);
    void AddRotation(std::size_t bone, float weight, const Quat& rotation);
    void AddPosition(std::size_t bone, float weight, const Vec3& position);
    void WriteTo(const std::vector<Ref<Transform>>& bones) const;

  private:
    struct BoneSum {
        Quat rotation{0, 0, 0, 0};
        float rotationWeight = 0.0f;
        Vec3 position{0.0f};
        float positionWeight = 0.0f;
    };
    std::vector<BoneSum> sums_;
};

}  // namespace engine
