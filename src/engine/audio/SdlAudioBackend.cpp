/*
 * Opens an SDL output device and lets its callback pull sound from the mixer. The callback runs on
 * SDL's thread with the device lock held, the same lock that lock() and unlock() expose to the
 * game thread. The peak crosses between the threads as an atomic, so reading it needs no lock.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <span>

#include "engine/audio/DeviceAudio.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

constexpr int kRequestedRate = 48000;       // Hz; the device may pick another
constexpr Uint16 kBlockFrames = 1024;       // frames per callback, about 21 ms at 48 kHz

}  // namespace

std::unique_ptr<AudioBackend> OpenDeviceAudio(Mixer& mixer, std::string& error) {
    return SdlAudioBackend::Open(mixer, error);
}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(Mixer& mixer, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(mixer));
    SDL_AudioSpec wanted{};
    wanted.freq = kRequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Mixer::kOutputChannels;
    wanted.samples = kBlockFrames;
    wanted.callback = &SdlAudioBackend::Fill;
    // The callback keeps this raw pointer; the object stays at its heap address when the
    // unique_ptr is returned.
    wanted.userdata = backend.get();
    SDL_AudioSpec obtained{};
    // Only the rate may differ; SDL converts any other difference for us.
    const SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    backend->device_ = device;
    // The device opens paused, so the rate and description are in place before the first callback.
    // Unpausing has to stay last.
    mixer.SetOutputRate(obtained.freq);
    backend->description_ = std::string("SDL audio (") + SDL_GetCurrentAudioDriver() + ", " +
                            std::to_string(obtained.freq) + " Hz)";
    SDL_PauseAudioDevice(device, 0);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // Waits for a running callback, so none uses the mixer or this object afterwards.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::lock() { SDL_LockAudioDevice(device_); }

void SdlAudioBackend::unlock() { SDL_UnlockAudioDevice(device_); }

void SdlAudioBackend::Fill(void* user, std::uint8_t* stream, int bytes) {
    auto& backend = *static_cast<SdlAudioBackend*>(user);
    // SDL counts bytes: 1024 stereo frames arrive as 8192 bytes, or 2048 floats.
    const std::span<float> output(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
    backend.peak_.store(backend.mixer_.Mix(output), std::memory_order_relaxed);
}

}  // namespace engine
