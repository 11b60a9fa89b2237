#include "combat/StrikingLimb.h"

#include <algorithm>
#include <array>
#include <optional>

#include "combat/SwordCollision.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "hero/AttackMoves.h"
#include "hero/HeroAnim.h"
#include "hero/HeroStateNames.h"

namespace kurokumo {

namespace {

constexpr std::array kUnarmedStrikes{AttackState::Unarmed_L1, AttackState::Unarmed_L2, AttackState::Unarmed_R1,
                                     AttackState::Unarmed_R2};

std::optional<AttackState> UnarmedStrike(const std::string& name) {
    for (AttackState state : kUnarmedStrikes) {
        if (NameOf(state) == name) return state;
    }
    return std::nullopt;
}

}  // namespace

void StrikingLimb::Describe(engine::FieldList<StrikingLimb>& fields) {
    fields.field("attacks", &StrikingLimb::attacks).check([](const StrikingLimb& limb) -> engine::ReadError {
        for (const std::string& name : limb.attacks) {
            if (!UnarmedStrike(name)) return "'" + name + "' is not an unarmed strike";
        }
        return std::nullopt;
    });
}

void StrikingLimb::Start() {
    strikes_.clear();
    for (const std::string& name : attacks) {
        if (const auto state = UnarmedStrike(name)) strikes_.push_back(*state);
    }
    anim_ = gameObject().GetComponentInParent<HeroAnim>();
    if (anim_) clips_ = anim_->GetComponent<engine::ClipPlayer>();
    trigger_ = GetComponent<engine::Collider>();
    weapon_ = GetComponent<SwordCollision>();
    // Without a hero above it (a body on show) the limb never strikes; without its parts it cannot.
    if (!trigger_ || !weapon_) engine::Log::Warning(gameObject().name() + ": a striking limb needs a trigger and a weapon");
    if (trigger_) trigger_->SetEnabled(false);
}

void StrikingLimb::FixedUpdate() {
    if (!trigger_) return;
    const AttackState state = anim_ ? anim_->attackState : AttackState::None;
    const bool striking = Strikes(state);
    const float clipTime = striking ? ClipTime(state) : 0.0f;
    // An attack restarted between two physics steps shows only as its clip going back.
    if (state != lastState_ || clipTime < lastClipTime_) {
        // Taken out of the world and put back, the trigger enters what it touches anew.
        trigger_->SetEnabled(false);
        spent_ = false;
    }
    trigger_->SetEnabled(striking && !spent_);
    lastState_ = state;
    lastClipTime_ = clipTime;
}

void StrikingLimb::OnDisable() {
    if (trigger_) trigger_->SetEnabled(false);
    lastState_ = AttackState::None;
}

// Spent on the contact's end rather than its start: the weapon beside it is told of the start in
// the same step, in no set order, and must still be told.
void StrikingLimb::OnTriggerExit(engine::Collider& other) {
    if (!other.isTrigger && weapon_ && other.gameObject().CompareTag(weapon_->tag)) spent_ = true;
}

bool StrikingLimb::live() const { return trigger_ && trigger_->isActiveAndEnabled(); }

bool StrikingLimb::Strikes(AttackState state) const {
    return std::find(strikes_.begin(), strikes_.end(), state) != strikes_.end();
}

float StrikingLimb::ClipTime(AttackState state) const {
    const AttackMove* move = FindAttackMove(state, false);
    const engine::AnimationState* playing = move && clips_ ? (*clips_)[move->clip] : nullptr;
    return playing ? playing->time : 0.0f;
}

}  // namespace kurokumo
