#pragma once
// The game's command line.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool version = false;
    bool touch = false;  // show the on-screen touch controls whatever the player uses
    std::optional<long> frames;  // stop after this many rendered frames
    std::uint32_t seed = 0;
    std::optional<std::string> inputFile;  // scripted input timeline
    std::optional<std::string> dataDir;    // where progress and settings are kept
    std::optional<std::string> screenshot; // PNG of the last frame of a windowed run
    std::optional<std::string> traceFile;  // the hero's state, one JSON line per frame
    std::optional<std::string> recordFile;  // the run's input, written as a timeline
    std::optional<std::string> scene;      // first scene, from content/scenes; the main menu without it
    std::optional<int> level;              // level to play, stored as the progress value Level
    std::optional<std::pair<int, int>> window;  // window width and height, pixels
};

struct ParseResult {
    CommandLine options;
    std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace app
