// Feeds arbitrary bytes to the settings reader, over the shipped settings. Whatever it takes must
// be usable as it stands: openable addresses (or none) and window sizes in range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Application.h"
#include "persistence/Settings.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

bool Usable(const std::string& address) { return address.empty() || engine::Application::IsOpenableUrl(address); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    persistence::Settings base;
    base.storePage = "https://example.org/store";
    const persistence::SettingsRead read = persistence::ApplySettingsText(base, text, "fuzz.json");
    const persistence::Settings& s = read.settings;
    Require(Usable(s.storePage) && Usable(s.walkthroughVideo));
    Require(s.windowWidth >= 64 && s.windowWidth <= 16384 && s.windowHeight >= 64 && s.windowHeight <= 16384);
    return 0;
}
