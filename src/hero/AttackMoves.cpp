/*
 * Maps an attack state to its clip, fade and melee name through two constant tables, one per
 * fighting mode, and to a push speed through a switch. The lookup picks a table by the sword flag
 * and scans it, handing out a pointer into static storage that the caller must not free. DrawSword
 * is the one state in both tables.
 */
#include "hero/AttackMoves.h"

#include <array>
#include <span>
#include <utility>

namespace kurokumo {

namespace {

using Entry = std::pair<AttackState, AttackMove>;

constexpr std::array kUnarmed{
    Entry{AttackState::Unarmed_L1, {"unarmed_punch1", 0.2f, {}}},
    Entry{AttackState::Unarmed_L2, {"unarmed_punch2", 0.1f, {}}},
    Entry{AttackState::Unarmed_R1, {"unarmed_kick1", 0.2f, {}}},
    Entry{AttackState::Unarmed_R2, {"unarmed_kick2", 0.1f, {}}},
    Entry{AttackState::ThrowShuriken, {"throw_shuriken", 0.3f, {}}},
    Entry{AttackState::DrawSword, {"sword_holster", 0.3f, {}}},
};

constexpr std::array kSword{
    Entry{AttackState::DrawSword, {"sword_draw", 0.3f, {}}},
    Entry{AttackState::Attack_L1, {"sword_slash1", 0.1f, "Atk_L1"}},
    Entry{AttackState::Attack_L2, {"sword_slash2", 0.2f, "Atk_L2"}},
    Entry{AttackState::Attack_L3, {"sword_slash2.5", 0.1f, "Atk_L3"}},
    Entry{AttackState::Attack_R1, {"sword_slash3", 0.1f, "Atk_R1"}},
    Entry{AttackState::Attack_R2, {"sword_slash4", 0.2f, "Atk_R2"}},
    Entry{AttackState::Attack_R3, {"sword_slash5", 0.2f, "Atk_R3"}},
};

}  // namespace

// Attack_R2 with `sword` true gives sword_slash4 and a 0.2 s fade; with `sword` false it matches
// no entry and gives null.
const AttackMove* FindAttackMove(AttackState state, bool sword) {
    // The arrays differ in length and so in type; as spans, both fit one conditional.
    for (const Entry& entry : sword ? std::span<const Entry>(kSword) : std::span<const Entry>(kUnarmed)) {
        if (entry.first == state) return &entry.second;
    }
    return nullptr;
}

float AttackPushSpeed(AttackState state) {
    switch (state) {
        case AttackState::Attack_L1: return 0.2f;
        case AttackState::Attack_L2: return 0.3f;
        case AttackState::Attack_L3: return 0.2f;
        case AttackState::Attack_R1: return 0.1f;
        case AttackState::Attack_R2: return 0.5f;  // the lunge
        case AttackState::Attack_R3: return 0.1f;
        case AttackState::Unarmed_L1: return 0.3f;
        case AttackState::Unarmed_L2: return 0.3f;
        case AttackState::Unarmed_R1: return 0.1f;
        case AttackState::Unarmed_R2: return 0.0f;
        case AttackState::DrawSword: return 0.1f;
        case AttackState::ThrowShuriken: return 0.1f;
        // None leaves the switch for the 0 below.
        case AttackState::None: break;
    }
    return 0.0f;
}

}  // namespace kurokumo
