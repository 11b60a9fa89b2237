#include "hero/CombatMotions.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/InputNames.h"
#include "hero/AttackMoves.h"
#include "hero/HeroAnim.h"

namespace kurokumo {

namespace names = engine::input_names;
using engine::KeyCode;

namespace {

constexpr float kAttackEndMargin = 0.1f;  // s before an attack clip's end at which the attack is over
constexpr float kSecondStepWindow = 0.4f;  // s into a first step before the second may follow
constexpr float kThirdStepWindow = 0.5f;   // s into a second sword step before the third may follow
constexpr float kSwordBackwardsAngle = 91.0f;  // degrees of travel from the facing that count as backwards

constexpr LocomotionMotions::Gait kSwordDrawn{"sword_idle", 0.4f, "sword_turn_L", "sword_turn_R", 0.4f,
                                              "sword_walk", 0.4f, "sword_jogging", 0.4f, 1.0f, -1.0f, true};

}  // namespace

void CombatMotions::SwordMovement() {
    LocomotionMotions& locomotion = anim_.locomotion;
    if (anim_.attackState == AttackState::None && anim_.evadeState == EvadeState::None &&
        !locomotion.StopMotion("sword_stop", anim_.stopMotionSword)) {
        locomotion.StandTurnWalk(kSwordDrawn, kSwordBackwardsAngle);
    }
    if (anim_.aC.empty()) return;
    SwordLogic();
    SwordAttacks();
}

void CombatMotions::UnarmedLogic() {
    const engine::Input& in = anim_.input();
    const AttackState current = anim_.attackState;
    if (in.GetButtonDown(names::kFire1)) {
        // Punches alternate: a press during the second starts the first again.
        if (current != AttackState::Unarmed_L1) {
            Begin(AttackState::Unarmed_L1, false);
        } else {
            Chain(AttackState::Unarmed_L2, kSecondStepWindow, false);
        }
    } else if (in.GetButtonDown(names::kFire2)) {
        // Kicks stop after the second until it ends.
        if (current == AttackState::Unarmed_R1) {
            Chain(AttackState::Unarmed_R2, kSecondStepWindow, false);
        } else if (current != AttackState::Unarmed_R2) {
            Begin(AttackState::Unarmed_R1, false);
        }
    } else if (in.GetKeyDown(KeyCode::C)) {
        Begin(AttackState::DrawSword, false);
    } else if (in.GetKeyDown(KeyCode::T)) {
        Begin(AttackState::ThrowShuriken, false);
    }
}

void CombatMotions::UnarmedAttacks() { PlayAttack(false); }

void CombatMotions::SwordLogic() {
    // Sword attacks are announced to the trails; with none listening they do not start.
    if (anim_.doMeleeDel.empty()) return;
    const engine::Input& in = anim_.input();
    const AttackState current = anim_.attackState;
    const auto combo = [&](AttackState first, AttackState second, AttackState third) {
        if (current == second) {
            Chain(third, kThirdStepWindow, true);
        } else if (current == first) {
            Chain(second, kSecondStepWindow, true);
        } else if (current != third) {
            BeginSwordAttack(first);
        }
    };
    if (in.GetButtonDown(names::kFire1)) {
        combo(AttackState::Attack_L1, AttackState::Attack_L2, AttackState::Attack_L3);
    } else if (in.GetButtonDown(names::kFire2)) {
        combo(AttackState::Attack_R1, AttackState::Attack_R2, AttackState::Attack_R3);
    } else if (in.GetKeyDown(KeyCode::C)) {
        Begin(AttackState::DrawSword, true);
    }
}

void CombatMotions::SwordAttacks() {
    if (PlayAttack(true)) anim_.doMeleeDel.Raise("None");
}

void CombatMotions::EndFadedAttack() {
    if (anim_.attackState == AttackState::None || anim_.a->IsPlaying(anim_.aC)) return;
    anim_.attackState = AttackState::None;
    anim_.doMeleeDel.Raise("None");
}

bool CombatMotions::PlayAttack(bool sword) {
    engine::ClipPlayer& clips = *anim_.a;
    if (const AttackMove* move = FindAttackMove(anim_.attackState, sword)) {
        clips.CrossFade(move->clip, move->fade);
        anim_.aC = move->clip;
    }
    if (anim_.attackState == AttackState::None) return false;
    const engine::AnimationState* playing = clips[anim_.aC];
    if (playing && playing->time <= playing->length() - kAttackEndMargin) return false;
    anim_.attackState = AttackState::None;
    return true;
}

void CombatMotions::Begin(AttackState state, bool sword) {
    if (state == anim_.attackState) return;
    anim_.attackState = state;
    // A clip still held at its end from the last time (or still fading out) must start again, or
    // the end test would finish the new attack at once.
    if (const AttackMove* move = FindAttackMove(state, sword)) anim_.Rewind(move->clip);
}

void CombatMotions::BeginSwordAttack(AttackState state) {
    Begin(state, true);
    anim_.doMeleeDel.Raise(std::string(FindAttackMove(state, true)->meleeName));
    if (engine::AudioSource* swing = anim_.srcSwordAttack.get()) {
        swing->clip = anim_.clipSwordAttack;
        swing->Play();
    }
}

void CombatMotions::Chain(AttackState next, float window, bool sword) {
    if (attackTime() <= window) return;  // too early: the press is lost
    if (sword) {
        BeginSwordAttack(next);
    } else {
        Begin(next, false);
    }
}

float CombatMotions::attackTime() const {
    const engine::AnimationState* playing = (*anim_.a)[anim_.aC];
    return playing ? playing->time : 0.0f;
}

}  // namespace kurokumo
