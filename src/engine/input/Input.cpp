#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputNames.h"

namespace engine {

void Input::BeginFrame() {
    const float frameSeconds = engine_.time().unscaledDeltaTime;
    frame_ = InputFrame{};
    for (const auto& source : sources_) frame_.Merge(source->TakeFrame(frameSeconds));
}

float Input::GetAxis(std::string_view name) const {
    if (!input_names::IsAxis(name)) ReportUnknownName("axis", name);
    return frame_.axis(name);
}

ControlState Input::Button(std::string_view name) const {
    if (!input_names::IsButton(name)) ReportUnknownName("button", name);
    return frame_.button(name);
}

void Input::ReportUnknownName(std::string_view kind, std::string_view name) const {
    const std::string entry = std::string(kind) + " " + std::string(name);
    if (!reportedNames_.insert(entry).second) return;
    Log::Error("Input: no " + std::string(kind) + " named \"" + std::string(name) + "\"");
}

}  // namespace engine
