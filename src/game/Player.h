#pragma once
// The hero's health: set by the stored difficulty, shown on a bar, lowered by "ApplyDamage" with
// a flash of blood and a hit sound. Hits while the hero is down (ragdoll) are dropped.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Slider;
template <class T>
class FieldList;
}  // namespace engine

namespace persistence {
class Preferences;
}

namespace kurokumo {

class HeroPhysic;

class Player : public engine::Component {
public:
    static constexpr float kBloodSeconds = 0.5f;  // s the overlay shows after a hit

    engine::Ref<engine::GameObject> bloodHit;  // overlay switched on by each hit
    engine::Ref<engine::Slider> playerLife;    // the health bar
    float health = 100.0f;                     // hit points; not clamped, it can fall below 0
    bool isAlive = true;                       // the hero is up (not in or rising from a ragdoll)
    std::shared_ptr<const engine::AudioClip> clipGetHit;
    engine::Ref<engine::AudioSource> srcGetHit;  // added at start
    persistence::Preferences* preferences = nullptr;  // the process's record when null

    Player();

    void Start() override;
    void Update() override;
    void ApplyDamage(float val);

    static void Describe(engine::FieldList<Player>& fields);

private:
    engine::Coroutine waitblood();
    bool heroUp() const;

    engine::Ref<HeroPhysic> physic_;
};

}  // namespace kurokumo
