#pragma once
// Small builders for the scripted input timelines of the hero tests (format: docs/input.md).
#include <string>

namespace kurokumo::test {

inline std::string Timeline(const std::string& steps) {
    return R"({ "steps": [ )" + steps + " ] }";
}

// The movement axes from `frame` on.
inline std::string AxesAt(int frame, float vertical, float horizontal) {
    return R"({ "frame": )" + std::to_string(frame) + R"(, "axes": { "Vertical": )" +
           std::to_string(vertical) + R"(, "Horizontal": )" + std::to_string(horizontal) + " } }";
}

// Entry fields that tap one mode key.
inline constexpr const char* kTapSprint = R"("keys": { "LeftShift": "tap" })";
inline constexpr const char* kTapWalk = R"("buttons": { "X": "tap" })";
inline constexpr const char* kTapSneak = R"("buttons": { "V": "tap" })";
inline constexpr const char* kTapCombat = R"("keys": { "C": "tap" })";

}  // namespace kurokumo::test
