#pragma once
// Reads a scripted input timeline from JSON (the format is in docs/input.md):
//
//   { "steps": [ { "frame": 1, "axes": { "Vertical": 1 }, "keys": { "W": "down" } },
//                { "frame": 30, "keys": { "W": "up" }, "buttons": { "Fire1": "tap" } } ] }
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/TimelineStep.h"

namespace engine {

struct TimelineParse {
    std::vector<TimelineStep> steps;
    std::string error;  // empty when the timeline is good; else names the file and the entry
};

// `fileName` only labels the errors.
TimelineParse ParseTimeline(std::string_view text, std::string_view fileName);
TimelineParse LoadTimeline(const std::filesystem::path& path);

}  // namespace engine
