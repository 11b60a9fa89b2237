/*
 * Keeps a pool of voices and mixes those that play. Start reuses an idle slot or adds one, and
 * hands out the slot with its generation; the other voice calls look the handle up through Find,
 * which rejects outdated ones. Mix adds each voice to a cleared buffer, and a voice that reaches
 * its end goes idle there.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A negative pitch would move the position below 0, which MixVoice could not turn into a sample
// index.
VoiceSettings Sanitised(const VoiceSettings& settings) {
    return {std::clamp(settings.volume, 0.0f, 1.0f), std::max(settings.pitch, 0.0f), settings.loop};
}

}  // namespace

VoiceHandle Mixer::Start(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.playing; });
    if (free == voices_.end()) free = voices_.insert(voices_.end(), Voice{});
    free->clip = std::move(clip);
    free->settings = Sanitised(settings);
    free->position = 0.0;
    // A null clip still takes a generation, but the voice never plays, so MixVoice can dereference
    // the clip unchecked.
    free->playing = free->clip != nullptr;
    // Makes older handles to this slot stale: once slot 0 goes from generation 1 to 2, handle {0,
    // 1} finds nothing.
    ++free->generation;
    return {static_cast<std::uint32_t>(free - voices_.begin()), free->generation};
}

void Mixer::Stop(VoiceHandle voice) {
    if (Voice* found = Find(voice)) {
        found->playing = false;
        found->clip.reset();
    }
}

void Mixer::Apply(VoiceHandle voice, const VoiceSettings& settings) {
    if (Voice* found = Find(voice)) found->settings = Sanitised(settings);
}

bool Mixer::IsPlaying(VoiceHandle voice) const {
    const Voice* found = Find(voice);
    return found && found->playing;
}

double Mixer::Position(VoiceHandle voice) const {
    const Voice* found = Find(voice);
    return found && found->playing ? found->position / found->clip->sampleRate() : 0.0;
}

int Mixer::playingCount() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.playing; }));
}

void Mixer::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

Mixer::Voice* Mixer::Find(VoiceHandle voice) {
    return const_cast<Voice*>(static_cast<const Mixer&>(*this).Find(voice));
}

const Mixer::Voice* Mixer::Find(VoiceHandle voice) const {
    if (voice.generation == 0 || voice.slot >= voices_.size()) return nullptr;
    const Voice& found = voices_[voice.slot];
    return found.generation == voice.generation ? &found : nullptr;
}

float Mixer::Mix(std::span<float> output) {
    std::fill(output.begin(), output.end(), 0.0f);
    // Returns before any voice is touched, so positions stay where they are.
    if (paused_) return 0.0f;
    for (Voice& voice : voices_) {
        if (voice.playing) MixVoice(voice, output);
    }
    float peak = 0.0f;
    for (float& sample : output) {
        // Clipped only after summing: two voices at 0.8 add up to 1.6 and come out as 1.
        sample = std::clamp(sample, -1.0f, 1.0f);
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void Mixer::MixVoice(Voice& voice, std::span<float> output) const {
    const AudioClip& clip = *voice.clip;
    const float* samples = clip.samples().data();
    const std::size_t channels = static_cast<std::size_t>(clip.channels());
    const std::size_t frames = clip.frameCount();
    const double length = static_cast<double>(frames);
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves 0.5 per frame at 44100 Hz.
    const double step = clip.sampleRate() * static_cast<double>(voice.settings.pitch) / outputRate_;
    const float gain = voice.settings.volume * masterVolume_;
    const bool loop = voice.settings.loop;
    for (std::size_t out = 0; out + 1 < output.size(); out += kOutputChannels) {
        if (voice.position >= length) {
            if (!loop) break;
            // fmod also covers a step longer than the clip: position 250 in 100 frames becomes 50.
            voice.position = std::fmod(voice.position, length);
        }
        const std::size_t at = static_cast<std::size_t>(voice.position);
        // Position 2.5 gives the midpoint of frames 2 and 3.
        const float blend = static_cast<float>(voice.position - static_cast<double>(at));
        // The sample after the last one is the first again when looping, else the last held.
        const std::size_t next = at + 1 < frames ? at + 1 : (loop ? 0 : at);
        for (std::size_t channel = 0; channel < kOutputChannels; ++channel) {
            const std::size_t source = channels == 1 ? 0 : channel;
            const float a = samples[at * channels + source];
            const float b = samples[next * channels + source];
            output[out + channel] += gain * (a + (b - a) * blend);
        }
        voice.position += step;
    }
    // Settles the end now, so a clip that finishes on the block's last frame does not count as
    // playing until the next block.
    if (voice.position < length) return;
    if (loop) {
        voice.position = std::fmod(voice.position, length);
    } else {
        // The clip stays referenced, as this may run on the device's thread; Stop or the next
        // Start in this slot releases it.
        voice.playing = false;
    }
}

}  // namespace engine
