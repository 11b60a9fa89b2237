#pragma once
// Clip files: one JSON file holds a set of clips (content/clips/README.md gives the format).
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/anim/Clip.h"

namespace engine {

// The clips of a file, or the one line that says which file and which entry is wrong.
struct ClipFileLoad {
    ClipSet clips;
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

class ClipFile {
  public:
    static ClipFileLoad Load(const std::filesystem::path& file);
    // `source` names the text in errors.
    static ClipFileLoad Parse(std::string_view text, const std::string& source);
};

}  // namespace engine
