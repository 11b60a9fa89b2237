#pragma once
// Reading content files from disk, and the names that may pick one.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/content/AssetReader.h"

namespace engine {

// The whole file, or an error naming it.
ReadError ReadContentFile(const std::filesystem::path& file, std::string& text);

// A resource or scene name is a plain file name: not empty, no folders, not hidden, so a name
// from a content file can never reach outside its folder.
bool IsPlainContentName(std::string_view name);

}  // namespace engine
