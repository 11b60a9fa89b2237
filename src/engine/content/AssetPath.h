#pragma once
// Asset files named in content (clip sets, sounds) are paths relative to the content root. A name
// that is absolute or climbs out with ".." is refused, so content can only reach its own files.
#include <filesystem>
#include <string_view>

#include "engine/content/AssetReader.h"

namespace engine {

// Writes root/name into `out`, or says why the name may not be used.
ReadError ResolveAssetPath(const std::filesystem::path& root, std::string_view name, std::filesystem::path& out);

}  // namespace engine
