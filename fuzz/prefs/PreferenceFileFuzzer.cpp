// Feeds arbitrary bytes to the preference file reader. Whatever it recovers must be storable and
// must come back unchanged, and without complaint, from the text the store would write for it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/PreferenceFile.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::ParsedPreferenceFile parsed = engine::ParsePreferenceFile(text);
    for (const auto& [key, value] : parsed.values) Require(engine::CanStore(key, value));

    const engine::ParsedPreferenceFile reread =
        engine::ParsePreferenceFile(engine::FormatPreferenceFile(parsed.values));
    Require(reread.problem.empty());
    Require(reread.values == parsed.values);
    return 0;
}
