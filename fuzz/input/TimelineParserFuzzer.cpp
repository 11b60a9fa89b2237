// Feeds arbitrary text to the input-timeline reader. It must answer with steps or with one error
// line naming the file, never both and never crash, and every step it accepts must hold only
// what the input vocabulary allows.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "engine/input/InputNames.h"
#include "engine/input/TimelineParser.h"

namespace {

constexpr std::string_view kFileName = "fuzz.json";

void Require(bool condition) {
    if (!condition) std::abort();
}

bool AxisValueAllowed(const std::string& name, float value) {
    if (!engine::input_names::IsAxis(name) || !std::isfinite(value)) return false;
    return !engine::input_names::IsBoundedAxis(name) || (value >= -1.0f && value <= 1.0f);
}

bool ControlAllowed(const engine::Control& control) {
    const auto* button = std::get_if<std::string>(&control);
    return !button || engine::input_names::IsButton(*button);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::TimelineParse parsed = engine::ParseTimeline(text, kFileName);
    if (!parsed.error.empty()) {
        Require(parsed.steps.empty());
        Require(parsed.error.starts_with(std::string(kFileName) + ": "));
        Require(parsed.error.find_first_of("\r\n") == std::string::npos);
        return 0;
    }
    for (const engine::TimelineStep& step : parsed.steps) {
        Require(step.frame >= 1);
        for (const auto& [name, value] : step.axes) Require(AxisValueAllowed(name, value));
        for (const auto& change : step.changes) Require(ControlAllowed(change.control));
    }
    return 0;
}
