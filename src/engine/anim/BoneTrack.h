#pragma once
// The keyframes of one bone in one clip: local rotations and, where the clip moves the bone,
// local positions. Between keys rotations slerp and positions lerp; outside the keys the nearest
// key holds.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RotationKey {
    float time;  // s into the clip
    Quat value;  // local rotation
};

struct PositionKey {
    float time;  // s into the clip
    Vec3 value;  // local position
};

class BoneTrack {
  public:
    // Keys must be in strictly increasing time order.
    BoneTrack(std::string bone, std::vector<RotationKey> rotations, std::vector<PositionKey> positions = {});

    const std::string& bone() const { return bone_; }
    bool animatesRotation() const { return !rotations_.empty(); }
    bool animatesPosition() const { return !positions_.empty(); }
    Quat RotationAt(float time) const;
    Vec3 PositionAt(float time) const;

  private:
    std::string bone_;
    std::vector<RotationKey> rotations_;
    std::vector<PositionKey> positions_;
};

}  // namespace engine
