/*
 * Defines the names as constants, gathers them into two lists and offers predicates over them.
 * Input checks each queried name against the lists and logs an error for one that is absent, so a
 * new name must also be added to its list.
 */
#pragma once
// The input vocabulary: every axis and button name the game reads.
#include <algorithm>
#include <array>
#include <string_view>

namespace engine::input_names {

// In [-1, 1], exactly 0 at rest.
inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";
// Per-frame deltas, unbounded, 0 when idle.
inline constexpr std::string_view kMouseX = "Mouse X";
inline constexpr std::string_view kMouseY = "Mouse Y";
inline constexpr std::string_view kMouseScrollWheel = "Mouse ScrollWheel";

inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kFire1 = "Fire1";
inline constexpr std::string_view kFire2 = "Fire2";
// The string is what gets compared, so IsButton("X") is true and IsButton("Walk") is false.
inline constexpr std::string_view kWalk = "X";
inline constexpr std::string_view kSneak = "V";

inline constexpr std::array kAxes{kHorizontal, kVertical, kMouseX, kMouseY, kMouseScrollWheel};
inline constexpr std::array kButtons{kJump, kFire1, kFire2, kWalk, kSneak};

inline bool IsAxis(std::string_view name) {
    return std::find(kAxes.begin(), kAxes.end(), name) != kAxes.end();
}
inline bool IsButton(std::string_view name) {
    return std::find(kButtons.begin(), kButtons.end(), name) != kButtons.end();
}
// This test and IsMovementAxis split the five axes between them by hand. A new axis belongs to
// neither until added, and an unknown name is false in both.
inline bool IsBoundedAxis(std::string_view name) { return name == kHorizontal || name == kVertical; }
inline bool IsMovementAxis(std::string_view name) {
    return name == kMouseX || name == kMouseY || name == kMouseScrollWheel;
}

}  // namespace engine::input_names
