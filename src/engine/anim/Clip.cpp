/*
 * Takes over a clip's parts; the length must be positive because playback divides by it.
 */
#include "engine/anim/Clip.h"

#include <cassert>

namespace engine {

Clip::Clip(std::string name, float length, WrapMode wrapMode, std::vector<BoneTrack> tracks)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode), tracks_(std::move(tracks)) {
    assert(length_ > 0.0f);
}

}  // namespace engine
