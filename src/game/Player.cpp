/*
 * Keeps the hero's hit points and their feedback. Start settles health from the stored difficulty
 * and creates the hit sound's source. ApplyDamage, reached through the message, lowers health, and
 * Update carries the result to the bar.
 */
#include "game/Player.h"

#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/ProgressOf.h"
#include "hero/HeroPhysic.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo {

namespace {

// Starting health for the stored difficulty; anything else keeps what the scene gave.
float HealthFor(int difficulty, float sceneHealth) {
    switch (difficulty) {
        case 1: return 100.0f;
        case 2: return 60.0f;
        case 3: return 30.0f;
        default: return sceneHealth;
    }
}

}  // namespace

Player::Player() {
    AcceptMessage("ApplyDamage", std::function<void(float)>([this](float val) { ApplyDamage(val); }));
}

void Player::Describe(engine::FieldList<Player>& fields) {
    fields.field("bloodHit", &Player::bloodHit)
        .field("playerLife", &Player::playerLife)
        .field("health", &Player::health)
        .field("clipGetHit", &Player::clipGetHit);
}

void Player::Start() {
    physic_ = GetComponent<HeroPhysic>();
    const engine::PreferenceStore& store = ProgressOf(preferences).store();
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    source.volume = persistence::Read(store, persistence::keys::kFxValue);
    srcGetHit = source;
    health = HealthFor(persistence::Read(store, persistence::keys::kDifficultyForPlayer), health);
    if (playerLife) {
        // The maximum takes the starting health so that the bar begins full: difficulty 2 gives 60
        // out of 60.
        playerLife->maxValue = health;
        playerLife->SetValue(health);
    }
}

void Player::Update() {
    isAlive = heroUp();
    if (playerLife) playerLife->SetValue(health);
}

void Player::ApplyDamage(float val) {
    if (!heroUp()) return;
    // Only the number changes here; the bar follows at the next Update. A hit of 30 at health 10
    // leaves -20.
    health -= val;
    if (bloodHit) {
        bloodHit->SetActive(true);
        StartCoroutine(waitblood());
    }
    if (srcGetHit) {
        srcGetHit->clip = clipGetHit;
        srcGetHit->Play();
    }
}

// Each hit runs its own: the first to end switches the overlay off.
engine::Coroutine Player::waitblood() {
    // With hits at 0 s and 0.3 s, the first wait ends the overlay at about 0.5 s.
    co_await engine::WaitForSeconds{kBloodSeconds};
    if (bloodHit) bloodHit->SetActive(false);
}

// A hero without a HeroPhysic counts as up, so he can still be hurt.
bool Player::heroUp() const { return !physic_ || physic_->isAlive; }

}  // namespace kurokumo
