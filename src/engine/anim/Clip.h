#pragma once
// A named, keyframed motion of a skeleton: a length, the wrap mode its states start with, and one
// track per animated bone. Clips are immutable and shared between the players that use them.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/BoneTrack.h"
#include "engine/anim/WrapMode.h"

namespace engine {

class Clip {
  public:
    Clip(std::string name, float length, WrapMode wrapMode, std::vector<BoneTrack> tracks);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // s
    WrapMode wrapMode() const { return wrapMode_; }
    const std::vector<BoneTrack>& tracks() const { return tracks_; }

  private:
    std::string name_;
    float length_;
    WrapMode wrapMode_;
    std::vector<BoneTrack> tracks_;
};

using ClipSet = std::vector<std::shared_ptr<const Clip>>;

}  // namespace engine
