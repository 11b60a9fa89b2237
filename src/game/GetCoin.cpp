/*
 * Adds the coin's value to the stored score on the hero's first touch, then asks for its own
 * destruction; the get flag, not the destruction, is what stops a second payout.
 */
#include "game/GetCoin.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/ProgressOf.h"

namespace kurokumo {

void GetCoin::Describe(engine::FieldList<GetCoin>& fields) { fields.field("coins", &GetCoin::coins); }

void GetCoin::OnTriggerEnter(engine::Collider& other) {
    if (get || !other.gameObject().CompareTag("Player")) return;
    engine::Log::Info("getcoin");
    persistence::Preferences& progress = ProgressOf(preferences);
    progress.SetScore(progress.Score() + coins);
    get = true;
    Destroy(gameObject());
}

}  // namespace kurokumo
