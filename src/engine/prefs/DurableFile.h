#pragma once
// File operations that survive a crash at any moment: a write leaves either the old or the new
// file, and a file set aside is kept under another name, never deleted.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileRead {
    bool missing = false;  // there is no file: not an error
    std::string contents;
    // Why what is there was not read, to follow its path ("is a named pipe, not a regular file");
    // empty on success.
    std::string error;
};

// Reads a regular file of at most `maxBytes`, or a link to one; anything else is refused unread.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes);

// Writes a temporary file next to `file`, syncs it, renames it over `file` and syncs the
// directory. Returns what failed, naming the step and the path.
std::optional<std::string> WriteFileDurably(const std::filesystem::path& file, std::string_view contents);

// Keeps `file` as the first free "<name>.damaged-N" beside it; returns that path, or what failed.
// Where it can, the file stays in place too (a hard link), so that until the caller writes its
// replacement a crash still finds it; else it is renamed.
struct SetAsideResult {
    std::filesystem::path keptAs;
    std::string error;
};
SetAsideResult SetAside(const std::filesystem::path& file);

}  // namespace engine
