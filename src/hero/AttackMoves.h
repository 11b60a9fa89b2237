#pragma once
// What each attack state plays, announces and pushes: the one table both fighting modes read.
#include <string_view>

#include "hero/HeroTypes.h"

namespace kurokumo {

struct AttackMove {
    std::string_view clip;
    float fade = 0.0f;            // s, cross-fade into the clip
    std::string_view meleeName;   // announced to the sword trails; empty: not announced
};

// The move of `state` when fought unarmed (`sword` false) or with the sword drawn; null when the
// state is not one of that mode's. Drawing with the sword out plays the draw, unarmed the holster.
const AttackMove* FindAttackMove(AttackState state, bool sword);

// m/s the motor may push the hero at during the attack; 0 for `None`.
float AttackPushSpeed(AttackState state);

}  // namespace kurokumo
