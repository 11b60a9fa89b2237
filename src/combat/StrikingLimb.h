#pragma once
// The weapon on a hand or foot of the hero: its trigger (and the SwordCollision beside it) is
// live only while one of the unarmed attacks that strike with this limb plays, so walking or
// running into an enemy hurts nobody. A strike hurts once: its first contact with a target
// spends it, and only the next strike (the same attack started again included) opens the
// trigger afresh.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hero/HeroTypes.h"

namespace engine {
class ClipPlayer;
class Collider;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class HeroAnim;
class SwordCollision;

class StrikingLimb : public engine::Component {
public:
    std::vector<std::string> attacks;  // the unarmed attack states that strike with this limb

    static void Describe(engine::FieldList<StrikingLimb>& fields);

    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnTriggerExit(engine::Collider& other) override;

    // The trigger can hurt in the next physics step.
    bool live() const;

private:
    bool Strikes(AttackState state) const;
    float ClipTime(AttackState state) const;

    std::vector<AttackState> strikes_;
    engine::Ref<HeroAnim> anim_;
    engine::Ref<engine::ClipPlayer> clips_;
    engine::Ref<engine::Collider> trigger_;
    engine::Ref<SwordCollision> weapon_;
    AttackState lastState_ = AttackState::None;
    float lastClipTime_ = 0.0f;
    bool spent_ = false;  // this strike has had its contact
};

}  // namespace kurokumo
