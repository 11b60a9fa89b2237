/*
 * Checks that NameOf turns state values into the names of their enumerators, through one overload
 * per enumeration.
 */
#include <gtest/gtest.h>

#include "hero/HeroStateNames.h"

namespace kurokumo {
namespace {

TEST(HeroStateNames, FollowTheEnumerationValues) {
    EXPECT_EQ(NameOf(MoveState::CombatStance), "CombatStance");
    EXPECT_EQ(NameOf(MainState::Combat), "Combat");
    EXPECT_EQ(NameOf(MainState::Sneak), "Sneak");
    EXPECT_EQ(NameOf(AttackState::None), "None");
    EXPECT_EQ(NameOf(AttackState::ThrowShuriken), "ThrowShuriken");
    EXPECT_EQ(NameOf(EvadeState::Right), "Right");
    EXPECT_EQ(NameOf(HeroAnimClimbState::Top), "Top");
    EXPECT_EQ(NameOf(HeroClimbState::Corner), "Corner");
    EXPECT_EQ(NameOf(CameraState::Orbit), "Orbit");
    // Numbers outside the enumeration, above or below, must yield "?" and not index beyond the
    // names.
    EXPECT_EQ(NameOf(static_cast<MainState>(11)), "?");
    EXPECT_EQ(NameOf(static_cast<MoveState>(-1)), "?");
}

}  // namespace
}  // namespace kurokumo
