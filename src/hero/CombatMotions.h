#pragma once
// The hero's fighting on foot: the attack input of both modes, the attack clips, and the stance,
// turns and walk with the sword drawn. Attacks only animate; the weapons' own colliders hit.
#include <string_view>

#include "hero/HeroTypes.h"

namespace kurokumo {

class HeroAnim;
struct AttackMove;

class CombatMotions {
public:
    explicit CombatMotions(HeroAnim& anim) : anim_(anim) {}

    // Main state `Combat`: the sword stance and walk, then the sword attacks.
    void SwordMovement();
    // Main state `Normal`, after the locomotion.
    void UnarmedLogic();
    void UnarmedAttacks();
    void SwordLogic();
    void SwordAttacks();
    // An attack left behind in a state that plays other clips (a sneak, a beam, a move of the
    // other mode) ends once its clip has faded out: it would otherwise hold the motor to its push,
    // or the stance to no clip at all, for as long as that state lasts.
    void EndFadedAttack();

private:
    // The mode's clip for the attack state (or none), then the end test; true when it ended.
    bool PlayAttack(bool sword);
    void Begin(AttackState state, bool sword);
    void BeginSwordAttack(AttackState state);
    // The next step of a chain: `next` once the current clip is past `window` s, else nothing.
    void Chain(AttackState next, float window, bool sword);
    float attackTime() const;

    HeroAnim& anim_;
};

}  // namespace kurokumo
