#pragma once
// Plays through the page's Web Audio context. The browser asks for blocks of sound on the game's
// own thread, so no lock is needed. Browsers keep a context silent until the player touches the
// page or presses a key; it starts itself on the first such event.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class WebAudioBackend final : public AudioBackend {
  public:
    static std::unique_ptr<WebAudioBackend> Open(Mixer& mixer, std::string& error);
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    void lock() override {}
    void unlock() override {}
    bool audible() const override { return true; }
    std::string description() const override { return description_; }
    float outputPeak() const override { return peak_; }
    void FrameEnded(Mixer&, double) override {}

    // The next `frames` of interleaved stereo, for the page's audio callback.
    float* Fill(int frames);

  private:
    explicit WebAudioBackend(Mixer& mixer) : mixer_(mixer) {}

    Mixer& mixer_;
    std::vector<float> block_;
    std::string description_;
    float peak_ = 0.0f;
};

}  // namespace engine
