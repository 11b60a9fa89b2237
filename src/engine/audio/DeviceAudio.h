#pragma once
// The platform's sound output: SDL's default device on the desktop, Web Audio in the browser.
// Each build links exactly one definition.
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Mixer;

// Sets the mixer's output rate to the device's; on failure returns null with the reason in `error`.
std::unique_ptr<AudioBackend> OpenDeviceAudio(Mixer& mixer, std::string& error);

}  // namespace engine
