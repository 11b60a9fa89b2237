#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/Mixer.h"

namespace engine {

void NullAudioBackend::FrameEnded(Mixer& mixer, double realSeconds) {
    pendingFrames_ += realSeconds * mixer.outputRate();
    const double whole = std::floor(pendingFrames_);
    pendingFrames_ -= whole;
    block_.resize(static_cast<std::size_t>(whole) * Mixer::kOutputChannels);
    peak_ = mixer.Mix(block_);
}

}  // namespace engine
