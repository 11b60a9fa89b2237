#pragma once
// Plays through the system's default audio device. SDL calls the mixer from its own thread; the
// device lock keeps the game thread's edits out of a block being mixed.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
public:
    // Opens the default device and sets the mixer's output rate to the device's; on failure
    // returns null and puts the reason into `error`.
    static std::unique_ptr<SdlAudioBackend> Open(Mixer& mixer, std::string& error);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void lock() override;
    void unlock() override;
    bool audible() const override { return true; }
    std::string description() const override { return description_; }
    float outputPeak() const override { return peak_.load(std::memory_order_relaxed); }
    void FrameEnded(Mixer&, double) override {}

private:
    SdlAudioBackend(Mixer& mixer) : mixer_(mixer) {}
    static void Fill(void* backend, std::uint8_t* stream, int bytes);

    Mixer& mixer_;
    std::uint32_t device_ = 0;
    std::string description_;
    std::atomic<float> peak_{0.0f};
};

}  // namespace engine
