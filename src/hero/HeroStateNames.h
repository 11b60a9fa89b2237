/*
 * Turns a state value into text by using its number as an index into a constant table. Each
 * one-argument NameOf picks the table for its enumeration and passes both to the template, which
 * checks the bounds. The strings must stay in the order of the values in HeroTypes.h: a surplus
 * entry fails to compile, but swapped entries give wrong names and a missing one leaves an empty
 * name at the end.
 */
#pragma once
// The hero's state enumerations by name, value order, for traces, readouts and content files.
#include <array>
#include <string_view>

#include "hero/HeroTypes.h"

namespace kurokumo {

inline constexpr std::array<std::string_view, 7> kMoveStateNames = {
    "Normal", "Evade", "Walking", "Sprinting", "Sneaking", "Balancing", "CombatStance"};
inline constexpr std::array<std::string_view, 11> kMainStateNames = {
    "Normal", "Jumping", "Falling", "Landing", "Climbing", "Swimming",
    "Balance", "Physic", "Sneak", "Evade", "Combat"};
inline constexpr std::array<std::string_view, 13> kAttackStateNames = {
    "Attack_L1",  "Attack_L2",  "Attack_L3",  "Attack_R1", "Attack_R2",     "Attack_R3", "Unarmed_L1",
    "Unarmed_L2", "Unarmed_R1", "Unarmed_R2", "DrawSword", "ThrowShuriken", "None"};
inline constexpr std::array<std::string_view, 5> kEvadeStateNames = {"Forward", "Backward", "Left", "Right",
                                                                     "None"};
// Numbered differently from the climb component's own phases: 1 is "WallJump" here but "LedgeJump"
// in kHeroClimbStateNames, so the two tables cannot stand in for each other.
inline constexpr std::array<std::string_view, 16> kHeroAnimClimbStateNames = {
    "WallClimb", "WallJump", "Overhang", "Prepare", "PreShort", "PreOh", "Ledge", "Catch",
    "Climb",     "Short",    "Edge",     "Corner",  "HangL",    "HangR", "Top",   "None"};
inline constexpr std::array<std::string_view, 11> kHeroClimbStateNames = {
    "WallClimb", "LedgeJump", "WallJump", "Prepare", "PreShort", "Climb",
    "Edge",      "Overhang",  "Top",      "Corner",  "None"};
inline constexpr std::array<std::string_view, 3> kCameraStateNames = {"FirstPerson", "ThirdPerson", "Orbit"};

// The member's name; "?" for a number outside the enumeration.
template <std::size_t N, class E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
    // A negative number wraps to a huge unsigned index, so the one upper check rejects it too:
    // MoveState 6 gives "CombatStance", while 7 and -1 give "?".
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view("?");
}

inline std::string_view NameOf(MoveState s) { return NameOf(kMoveStateNames, s); }
inline std::string_view NameOf(MainState s) { return NameOf(kMainStateNames, s); }
inline std::string_view NameOf(AttackState s) { return NameOf(kAttackStateNames, s); }
inline std::string_view NameOf(EvadeState s) { return NameOf(kEvadeStateNames, s); }
inline std::string_view NameOf(HeroAnimClimbState s) { return NameOf(kHeroAnimClimbStateNames, s); }
inline std::string_view NameOf(HeroClimbState s) { return NameOf(kHeroClimbStateNames, s); }
inline std::string_view NameOf(CameraState s) { return NameOf(kCameraStateNames, s); }

}  // namespace kurokumo
