/*
 * Fills in the base class's hooks to log the scan, fall back to idle and switch off hit blood
 * after a delay; Update itself is inherited.
 */
#include "enemies/NewNinja.h"

#include <string>

#include "enemies/EnemyNinjaFields.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace kurokumo {

void NewNinja::Describe(engine::FieldList<NewNinja>& fields) { DescribeShared(fields); }

void NewNinja::Start() {
    // Update chases only while this is set, so the ninja needs no trigger to notice the hero.
    isfollow = true;
    EnemyNinja::Start();
}

void NewNinja::OnScanned(const engine::GameObject& entry, float distance) {
    engine::Log::Info(entry.name() + "  " + std::to_string(distance));
}

void NewNinja::Rest() {
    // Waiting for the current clip to end keeps idle from cutting short a run or hit clip.
    if (health > 0.0f && !clips()->isPlaying()) PlayOnce(idle);
}

void NewNinja::Bleed() {
    if (engine::GameObject* blood = PlaceHitBlood()) StartCoroutine(waitblood(blood));
}

// Quick hits run several at once; each puts out its own blood.
engine::Coroutine NewNinja::waitblood(engine::Ref<engine::GameObject> blood) {
    co_await engine::WaitForSeconds{kHitBloodSeconds};
    if (blood) blood->SetActive(false);
}

}  // namespace kurokumo
