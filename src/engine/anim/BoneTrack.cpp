/*
 * Looks up a bone's rotation or position at a time by binary search over its sorted keys, then
 * blends the two neighbours.
 */
#include "engine/anim/BoneTrack.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

// Equal times count as a failure too, since two keys at one time would make Sample divide by zero.
template <class Key>
bool StrictlyIncreasing(const std::vector<Key>& keys) {
    return std::adjacent_find(keys.begin(), keys.end(),
                              [](const Key& a, const Key& b) { return a.time >= b.time; }) == keys.end();
}

// Finds the two keys around `time` and blends them with `blend(a, b, t)`.
template <class Key, class Blend>
auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
    // Callers ask animatesRotation or animatesPosition first, because a track may lack either kind
    // of key.
    assert(!keys.empty());
    // Finds the first key later than the time. With keys at 0, 1 and 3 s, time 1.5 falls between 1
    // and 3, giving t = 0.5 / 2 = 0.25; time 1 gives t = 0.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Key& key) { return t < key.time; });
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const Key& before = *(after - 1);
    const float t = (time - before.time) / (after->time - before.time);
    return blend(before.value, after->value, t);
}

}  // namespace

BoneTrack::BoneTrack(std::string bone, std::vector<RotationKey> rotations, std::vector<PositionKey> positions)
    : bone_(std::move(bone)), rotations_(std::move(rotations)), positions_(std::move(positions)) {
    assert(StrictlyIncreasing(rotations_) && StrictlyIncreasing(positions_));
}

Quat BoneTrack::RotationAt(float time) const {
    return Sample(rotations_, time, [](const Quat& a, const Quat& b, float t) { return Slerp(a, b, t); });
}

Vec3 BoneTrack::PositionAt(float time) const {
    return Sample(positions_, time, [](const Vec3& a, const Vec3& b, float t) { return Lerp(a, b, t); });
}

}  // namespace engine
