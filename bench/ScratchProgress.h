#pragma once
// The progress record of a benchmark run lives in a scratch directory, never the player's.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "persistence/Preferences.h"

namespace bench {

struct ScratchDirectory {
    ScratchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kurokumo-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

inline persistence::Preferences& Progress() {
    static ScratchDirectory directory;
    static const bool chosen = [] {
        persistence::Preferences::UseDataDirectory(directory.path);
        return true;
    }();
    (void)chosen;
    return persistence::Preferences::Instance();
}

}  // namespace bench
