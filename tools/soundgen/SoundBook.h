#pragma once
// Every sound the game plays: its file name, what it is for, and how to make it.
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Sound {
    std::string file;
    std::string use;
    std::function<Signal(engine::Random&)> make;
};

std::vector<Sound> SoundBook();
// A body meeting something: a falling low tone under a short burst of muffled noise.
Signal Thud(double seconds, double startHz, double endHz, double noiseHz, engine::Random& random);
// The ambient loop behind the menus and levels; its end runs seamlessly into its start.
Signal MusicLoop(engine::Random& random);

}  // namespace soundgen
