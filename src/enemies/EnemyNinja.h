#pragma once
// What both kinds of enemy ninja share: the chase on the character controller, turning to face
// the hero, random attack clips while he is within reach, the spacing scan over the ninjas
// tagged "NinjaAI" with its walk to a free spot around the hero, hit reactions with blood, and
// the death that removes the ninja 3 s later. NinjaAI and NewNinja differ only in the hooks.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class CharacterController;
class ClipPlayer;
class GameObject;
class Template;
class Transform;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class Player;

class EnemyNinja : public engine::Component {
public:
    static constexpr float kChaseFrom = 2.0f;      // m from the hero below which the chase stops
    static constexpr float kSpacingFloor = 0.2f;   // m; a ninja this close or closer is not near
    static constexpr float kSpotReached = 2.0f;    // m from its follow target that frees it
    static constexpr float kTurnRate = 10.0f;      // factor per s of the turn towards a target
    static constexpr float kDeathSeconds = 3.0f;   // s from death until the object is gone

    engine::Ref<engine::CharacterController> controller;  // found at start
    const engine::Template* bloodHit = nullptr;            // burst cloned at bloodPos per hit
    engine::Ref<engine::GameObject> bloodDead;              // switched on at death
    engine::Ref<engine::GameObject> bloodPos;               // where hit blood is placed
    engine::Vec3 moveDirection{0.0f};                       // m/s, chase velocity kept for gravity
    float maxForwardSpeed = 6.0f;                           // chase speed factor (3 m/s forward)
    float gravity = 20.0f;                                  // m/s² while chasing
    std::vector<engine::GameObject*> Enemies;               // every "NinjaAI", fetched each frame
    engine::Ref<engine::GameObject> targetFollow;           // spot the spacing walk heads for
    std::vector<engine::Ref<engine::GameObject>> targetArroundPlayer;  // spots around the hero
    float remainDifference = 0.0f;                          // m; another ninja this close: near
    bool IsNear = false;
    bool isAssigned = false;  // holds targetFollow as its own spot
    bool isfollow = false;    // has noticed the hero; never cleared
    std::string idle = "idle";
    std::string death = "death";
    std::string Run = "Run";
    std::vector<std::string> attacks;
    std::vector<std::string> getHit;
    bool isAlive = true;
    bool isAttack = false;  // the hero is within attackRange
    float health = 100.0f;
    float attackRange = 2.0f;  // m
    bool deathOnce = false;
    float speed = 1.0f;  // m/s of the spacing walk
    engine::Ref<engine::Transform> player;  // the hero, found at start

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void ApplyDamage(float val);

    // "NinjaAI" or "NewNinja".
    virtual const char* kind() const = 0;
    // The clip the ninja's player shows now, or empty.
    std::string playingClip() const;
    // m/s over the last frame, however it moved.
    engine::Vec3 velocity() const { return velocity_; }

    template <class T>
    static void DescribeShared(engine::FieldList<T>& fields);

protected:
    // `deathHealth`: health at or below which a hit kills.
    explicit EnemyNinja(float deathHealth);

    // Per entry the spacing scan examines, with its distance e.
    virtual void OnScanned(const engine::GameObject& /*entry*/, float /*distance*/) {}
    // The end of a step without an attack (also when the hero is down at the attack).
    virtual void Rest() {}
    // After the hit clip: the blood of a hit that does not kill.
    virtual void Bleed();
    // First thing in the death sequence.
    virtual void OnDeathBegins() {}

    engine::GameObject* PlaceHitBlood();
    void PlayOnce(const std::string& clip);
    engine::ClipPlayer* clips() const { return clips_.get(); }

private:
    void ScanSpacing();
    void WalkToSpot();
    void Chase();
    void Attack();
    void Die();
    void TurnTowards(const engine::Vec3& point);
    void ChooseSpot();
    bool HeroAlive() const;
    float DistanceToHero() const;
    engine::Coroutine wait();

    float deathHealth_;
    engine::Vec3 velocity_{0.0f};
    engine::Vec3 lastPosition_{0.0f};
    engine::Ref<engine::ClipPlayer> clips_;  // on the ninja's own object
    engine::Ref<Player> heroHealth_;
};

}  // namespace kurokumo
