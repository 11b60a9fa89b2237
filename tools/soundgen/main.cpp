// soundgen OUTPUT_DIR: synthesises every sound of the game into OUTPUT_DIR as mono 16-bit WAV.
// The same build always writes the same files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "SoundBook.h"
#include "engine/audio/WavCodec.h"

namespace {

// Each sound draws from its own seed, so changing one leaves the others as they were.
std::uint32_t SeedFor(const std::string& file) {
    std::uint32_t seed = 2166136261u;  // FNV-1a
    for (unsigned char c : file) seed = (seed ^ c) * 16777619u;
    return seed;
}

bool Write(const std::filesystem::path& path, const soundgen::Signal& signal) {
    const auto bytes = engine::EncodeWav(signal, {1, soundgen::kSampleRate, 16});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create '%s': %s\n", directory.c_str(), error.message().c_str());
        return 1;
    }
    for (const soundgen::Sound& sound : soundgen::SoundBook()) {
        engine::Random random(SeedFor(sound.file));
        const soundgen::Signal signal = sound.make(random);
        if (!Write(directory / sound.file, signal)) {
            std::fprintf(stderr, "soundgen: cannot write '%s'\n", (directory / sound.file).c_str());
            return 1;
        }
        std::printf("%-22s %6.2f s  %s\n", sound.file.c_str(), static_cast<double>(signal.size()) / soundgen::kSampleRate,
                    sound.use.c_str());
    }
    return 0;
}
