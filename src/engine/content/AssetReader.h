#pragma once
// How a library's own asset type (audio clip, sprite, clip, ...) is read from its name in a
// content file. Registered with ComponentRegistry::RegisterAsset.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// An error text, or nothing when the value was read.
using ReadError = std::optional<std::string>;

struct AssetReader {
    std::string kind;  // "an audio clip", for error texts
    // Writes the named asset into `out`, which points at a value of the registered type.
    std::function<ReadError(std::string_view name, void* out)> read;
};

}  // namespace engine
