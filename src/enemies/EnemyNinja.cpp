/*
 * Each frame Update fetches the tagged ninjas, tests whether the hero is in reach and scans the
 * spacing, then walks to a spot, chases, attacks or rests. The scan has to come before those
 * steps, because it sets IsNear and can release the spot that WalkToSpot would otherwise keep.
 * Damage comes in by message and leads to a hit reaction or to the death, after which Update stops
 * acting. Subclasses change single steps through the virtual hooks.
 */
#include "enemies/EnemyNinja.h"

#include <limits>

#include "enemies/SpotChoice.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "game/Player.h"

namespace kurokumo {

namespace {

constexpr const char* kNinjaTag = "NinjaAI";
constexpr const char* kHeroTag = "Player";

}  // namespace

EnemyNinja::EnemyNinja(float deathHealth) : deathHealth_(deathHealth) {
    AcceptMessage("ApplyDamage", std::function<void(float)>([this](float val) { ApplyDamage(val); }));
}

void EnemyNinja::Start() {
    controller = GetComponent<engine::CharacterController>();
    clips_ = GetComponent<engine::ClipPlayer>();
    // Without a clip player of its own it still fights; every clip it asks for is then missing.
    if (!clips_) clips_ = gameObject().AddComponent<engine::ClipPlayer>();
    clips_->defaultClip = idle;
    clips_->SetWrapMode(engine::WrapMode::Loop);
    clips_->Play();
    lastPosition_ = transform().position();
    if (engine::GameObject* hero = scene().FindWithTag(kHeroTag)) {
        player = hero->transform();
        heroHealth_ = hero->GetComponent<Player>();
    }
}

void EnemyNinja::Update() {
    Enemies = scene().FindGameObjectsWithTag(kNinjaTag);
    if (health > 0.0f) isAttack = DistanceToHero() < attackRange;
    ScanSpacing();
    if (!isAlive) return;
    if (IsNear) {
        if (isAttack) {
            Attack();
        } else {
            WalkToSpot();
        }
        return;
    }
    if (health > 0.0f && isfollow && DistanceToHero() >= kChaseFrom) Chase();
    if (isAttack) {
        Attack();
    } else {
        Rest();
    }
}

void EnemyNinja::LateUpdate() {
    const engine::Vec3 now = transform().position();
    // A frame of zero length keeps the last velocity, as dividing by it would give no usable
    // number.
    if (time().deltaTime > 0.0f) velocity_ = (now - lastPosition_) / time().deltaTime;
    lastPosition_ = now;
}

void EnemyNinja::ScanSpacing() {
    const engine::Vec3 here = transform().position();
    for (const engine::GameObject* entry : Enemies) {
        const float e = glm::distance(entry->transform().position(), here);
        OnScanned(*entry, e);
        // The floor also rules out the ninja itself, which the scan meets at distance 0. With
        // remainDifference at 3, a ninja at 0.1 m or 4 m is passed over, while one at 2.5 m sets
        // IsNear and ends the scan.
        if (e <= remainDifference && e > kSpacingFloor) {
            IsNear = true;
            return;
        }
        IsNear = false;
        isAssigned = false;
    }
}

// Near ninjas that all made for the hero's one position would stand in each other's way; each
// takes a spot of its own around him instead.
void EnemyNinja::ChooseSpot() {
    if (!player || (isAssigned && targetFollow)) return;
    std::vector<engine::Vec3> taken;
    for (const engine::GameObject* entry : Enemies) {
        if (entry == &gameObject()) continue;
        const EnemyNinja* other = entry->GetComponent<EnemyNinja>();
        // A dead ninja, or one no longer near, does not count, so its spot comes free even though
        // its targetFollow is still set.
        if (other && other->isAlive && other->IsNear && other->targetFollow) {
            taken.push_back(other->targetFollow->transform().position());
        }
    }
    targetFollow = NearestFreeSpot(targetArroundPlayer, transform().position(), taken);
    isAssigned = targetFollow != nullptr;
}

void EnemyNinja::WalkToSpot() {
    ChooseSpot();
    // With no spot to be had it stays put for this frame; isAssigned is false, so the next call
    // searches again.
    if (!targetFollow) return;
    const engine::Vec3 spot = targetFollow->transform().position();
    if (glm::distance(spot, transform().position()) <= kSpotReached) isAssigned = false;
    TurnTowards(spot);
    transform().Translate(transform().forward() * (speed * time().deltaTime), engine::Space::World);
    PlayOnce(Run);
}

void EnemyNinja::Chase() {
    if (!player) return;
    TurnTowards(player->position());
    // On the ground the velocity is set afresh, by default 0.5 * 6 = 3 m/s forward, which drops
    // any fall speed built up. In the air the last velocity carries on under gravity.
    if (controller && controller->isGrounded()) {
        moveDirection = transform().TransformDirection({0.0f, 0.0f, 0.5f}) * maxForwardSpeed;
    }
    // The step moves by the mean of the speeds before and after gravity's pull, which is exact
    // for a steady pull, so a fall covers the same depth at any frame rate.
    const engine::Vec3 before = moveDirection;
    moveDirection.y -= gravity * time().deltaTime;
    if (controller) controller->Move((before + moveDirection) * (0.5f * time().deltaTime));
    PlayOnce(Run);
}

void EnemyNinja::Attack() {
    // Passing this test also means player is set, which the turn below relies on.
    if (!HeroAlive()) {
        Rest();
        return;
    }
    TurnTowards(player->position());
    // Start leaves the player looping, and a looping clip does not end, so the isPlaying test
    // below would hold back the attacks. Once lets each clip run out before the next pick starts.
    clips_->SetWrapMode(engine::WrapMode::Once);
    if (attacks.empty()) return;
    const int pick = random().Range(0, static_cast<int>(attacks.size()));
    if (clips_->isPlaying()) return;
    clips_->defaultClip = attacks[static_cast<std::size_t>(pick)];
    clips_->Play();
}

void EnemyNinja::ApplyDamage(float val) {
    const bool wasAlive = isAlive;
    health -= val;
    if (!wasAlive) return;
    // With a death health of 0 and 100 health, hits of 40 leave 60, 20 and -20, so the third one
    // kills. It plays no hit clip and skips Bleed.
    if (health <= deathHealth_ && !deathOnce) {
        Die();
        return;
    }
    if (!getHit.empty()) {
        const int pick = random().Range(0, static_cast<int>(getHit.size()));
        clips_->defaultClip = getHit[static_cast<std::size_t>(pick)];
        clips_->Play();
    }
    Bleed();
}

void EnemyNinja::Die() {
    clips_->Stop();
    PlayOnce(death);
    if (bloodDead) bloodDead->SetActive(true);
    deathOnce = true;
    // From here Update returns after its scan and ApplyDamage after its subtraction, so neither
    // replaces the death clip.
    isAlive = false;
    isAttack = false;
    if (auto* first = GetComponent<engine::Collider>()) scene().Destroy(*first);
    StartCoroutine(wait());
}

engine::Coroutine EnemyNinja::wait() {
    OnDeathBegins();
    co_await engine::WaitForSeconds{kDeathSeconds};
    Destroy(gameObject());
}

void EnemyNinja::Bleed() { PlaceHitBlood(); }

engine::GameObject* EnemyNinja::PlaceHitBlood() {
    if (!bloodHit) return nullptr;
    const engine::Transform& at = bloodPos ? bloodPos->transform() : transform();
    return &scene().Instantiate(*bloodHit, at.position(), at.rotation());
}

void EnemyNinja::PlayOnce(const std::string& clip) {
    clips_->SetWrapMode(engine::WrapMode::Once);
    clips_->defaultClip = clip;
    clips_->Play();
}

void EnemyNinja::TurnTowards(const engine::Vec3& point) {
    engine::Vec3 look = point - transform().position();
    // Dropping the height difference keeps the ninja upright when the target stands higher or
    // lower.
    look.y = 0.0f;
    // A target straight above or below leaves no direction, and normalising a zero vector gives
    // NaN.
    if (glm::dot(look, look) < 1e-8f) return;
    const engine::Quat wanted = engine::LookRotation(glm::normalize(look));
    // Covers a share of the remaining turn, about 10 / 60 = 0.17 of it at 60 frames per second, so
    // the turn slows as it closes.
    transform().SetRotation(engine::Slerp(transform().rotation(), wanted, kTurnRate * time().deltaTime));
}

// A hero object without a Player component counts as alive.
bool EnemyNinja::HeroAlive() const { return player && (!heroHealth_ || heroHealth_->isAlive); }

float EnemyNinja::DistanceToHero() const {
    // Infinity keeps the hero out of attack range when there is none. It also passes the chase
    // distance test, so Chase checks player itself.
    if (!player) return std::numeric_limits<float>::infinity();
    return glm::distance(player->position(), transform().position());
}

std::string EnemyNinja::playingClip() const {
    const engine::AnimationState* shown = nullptr;
    if (!clips_) return {};
    for (const auto& state : clips_->states()) {
        // While clips blend, several are enabled; the heaviest wins, and the earlier one on a tie.
        if (state->enabled && (!shown || state->weight > shown->weight)) shown = state.get();
    }
    return shown ? shown->name() : std::string{};
}

}  // namespace kurokumo
