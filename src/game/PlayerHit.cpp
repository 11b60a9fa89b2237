/*
 * Sorts the hero's contacts by tag: collisions can end the game, while trigger zones switch
 * enemies on or drop a stored flag. Start hides the enemies first, so that the zones have
 * something to reveal.
 */
#include "game/PlayerHit.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/GameManager.h"
#include "game/ProgressOf.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo {

void PlayerHit::Describe(engine::FieldList<PlayerHit>& fields) { fields.field("zombes", &PlayerHit::zombes); }

void PlayerHit::Start() {
    for (std::size_t i = 0; i < 3; ++i) SetZombie(i, false);
}

void PlayerHit::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject->CompareTag("gameover")) return;
    if (GameManager::instance) GameManager::instance->GameOvers();
}

void PlayerHit::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& zone = other.gameObject();
    if (zone.CompareTag("activezombi")) {
        // This zone releases entries 0 and 2 together; entry 1 waits for the other zone.
        SetZombie(0, true);
        SetZombie(2, true);
    } else if (zone.CompareTag("activezombi1")) {
        SetZombie(1, true);
    } else if (zone.CompareTag("Hardles")) {
        ProgressOf(preferences).store().DeleteKey(persistence::keys::kLevel4.name);
    }
}

void PlayerHit::SetZombie(std::size_t index, bool active) {
    // The size test must come first, as indexing past the end is undefined; an empty entry is
    // skipped.
    if (index < zombes.size() && zombes[index]) zombes[index]->SetActive(active);
}

}  // namespace kurokumo
