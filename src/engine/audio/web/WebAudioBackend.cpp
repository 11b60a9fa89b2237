/*
 * Connects the mixer to a script node in the page's audio context. Open hands the backend's
 * address to the script side, whose callback passes it back through the exported fill function to
 * Fill, then splits the interleaved block into left and right. The browser picks the rate and the
 * mixer follows it.
 */
#include "engine/audio/web/WebAudioBackend.h"

#include <emscripten.h>

#include <span>

#include "engine/audio/DeviceAudio.h"
#include "engine/audio/Mixer.h"

// Kept alive for the linker because only the script in kurokumo_audio_open refers to it, as
// Module._kurokumo_audio_fill.
extern "C" EMSCRIPTEN_KEEPALIVE float* kurokumo_audio_fill(engine::WebAudioBackend* backend, int frames) {
    return backend->Fill(frames);
}

namespace engine {
namespace {

// A script processor node accepts only powers of two from 256 to 16384.
constexpr int kBlockFrames = 1024;  // frames per callback, about 21 ms at 48 kHz

// Gives the context's rate, or 0 when the browser has no Web Audio.
// clang-format off
EM_JS(int, kurokumo_audio_open, (void* backend, int blockFrames), {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    const context = new Context();
    const node = context.createScriptProcessor(blockFrames, 0, 2);
    node.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0);
        const right = event.outputBuffer.getChannelData(1);
        const frames = left.length;
        const first = Module._kurokumo_audio_fill(backend, frames) >> 2;
        for (let i = 0; i < frames; ++i) {
            // The byte address shifted right by 2 is an index of 4-byte floats, so address 4096
            // gives first = 1024, and frame 3 reads 1030 and 1031.
            left[i] = HEAPF32[first + 2 * i];
            right[i] = HEAPF32[first + 2 * i + 1];
        }
    };
    node.connect(context.destination);
    const start = () => { if (context.state !== "running") context.resume(); };
    for (const name of ["pointerdown", "touchend", "keydown"]) document.addEventListener(name, start, {capture: true});
    Module.kurokumoAudio = {context, node};
    return context.sampleRate;
});
// clang-format on

// clang-format off
EM_JS(void, kurokumo_audio_close, (), {
    const audio = Module.kurokumoAudio;
    if (!audio) return;
    audio.node.disconnect();
    audio.context.close();
    Module.kurokumoAudio = null;
});
// clang-format on

}  // namespace

std::unique_ptr<AudioBackend> OpenDeviceAudio(Mixer& mixer, std::string& error) {
    return WebAudioBackend::Open(mixer, error);
}

std::unique_ptr<WebAudioBackend> WebAudioBackend::Open(Mixer& mixer, std::string& error) {
    std::unique_ptr<WebAudioBackend> backend(new WebAudioBackend(mixer));
    const int rate = kurokumo_audio_open(backend.get(), kBlockFrames);
    // Returning here destroys the backend; its close call finds no stored audio and does nothing.
    if (rate <= 0) {
        error = "this browser has no Web Audio";
        return nullptr;
    }
    mixer.SetOutputRate(rate);
    backend->description_ = "Web Audio (" + std::to_string(rate) + " Hz)";
    return backend;
}

WebAudioBackend::~WebAudioBackend() {
    kurokumo_audio_close();
}

float* WebAudioBackend::Fill(int frames) {
    // The script reads two floats per frame from this buffer, and the pointer holds only until the
    // next Fill resizes it.
    block_.resize(static_cast<std::size_t>(frames) * Mixer::kOutputChannels);
    peak_ = mixer_.Mix(block_);
    return block_.data();
}

}  // namespace engine
