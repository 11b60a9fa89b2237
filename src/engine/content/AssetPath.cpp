/*
 * Joins an asset name to the content root after refusing names that are empty, hold a NUL, are
 * absolute or contain "..".
 */
#include "engine/content/AssetPath.h"

#include <string>

namespace engine {

ReadError ResolveAssetPath(const std::filesystem::path& root, std::string_view name, std::filesystem::path& out) {
    const std::string quoted = "'" + std::string(name) + "'";
    if (name.empty()) return std::string("an empty asset path");
    if (name.find('\0') != std::string_view::npos) return "the asset path holds a NUL character";
    const std::filesystem::path relative(name);
    if (relative.has_root_path()) return quoted + " is absolute; asset paths are relative to the content root";
    // Whole path elements are compared, so "a/../b" is refused although it stays inside, while
    // "a..b" passes.
    for (const std::filesystem::path& part : relative) {
        if (part == "..") return quoted + " leaves the content root";
    }
    out = root / relative;
    return std::nullopt;
}

}  // namespace engine
