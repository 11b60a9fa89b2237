/*
 * Turns each game frame's real time into whole output frames, mixes them in blocks and keeps only
 * the loudest peak.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr std::size_t kBlockFrames = 1024;  // a long stall is mixed in pieces of this size

}  // namespace

void NullAudioBackend::FrameEnded(Mixer& mixer, double realSeconds) {
    // At 22050 Hz a 1/60 s frame is 367.5 frames: 367 now, 368 next time.
    pendingFrames_ += realSeconds * mixer.outputRate();
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    peak_ = 0.0f;
    for (auto left = static_cast<std::size_t>(whole); left > 0;) {
        const std::size_t frames = std::min(left, kBlockFrames);
        block_.resize(frames * Mixer::kOutputChannels);
        peak_ = std::max(peak_, mixer.Mix(block_));
        left -= frames;
    }
}

}  // namespace engine
