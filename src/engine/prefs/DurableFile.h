#pragma once
// File operations that survive a crash at any moment: a write leaves either the old or the new
// file, and a file set aside is renamed, never deleted.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
    bool missing = false;  // there is no file: not an error
    std::string contents;
    std::string error;  // why an existing file could not be read; empty on success
};

FileRead ReadWholeFile(const std::filesystem::path& file);

// Writes a temporary file next to `file`, syncs it, renames it over `file` and syncs the
// directory. Returns what failed, naming the step and the path.
std::optional<std::string> WriteFileDurably(const std::filesystem::path& file, std::string_view contents);

// Renames `file` to the first free "<name>.damaged-N" beside it; returns the new path, or what failed.
struct SetAsideResult {
    std::filesystem::path keptAs;
    std::string error;
};
SetAsideResult SetAside(const std::filesystem::path& file);

}  // namespace engine
