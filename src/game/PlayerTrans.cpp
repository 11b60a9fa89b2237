/*
 * Reparents the hero on trigger entry and exit so that the platform's motion reaches him through
 * the transform hierarchy; other colliders are ignored.
 */
#include "game/PlayerTrans.h"

#include "engine/content/FieldList.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"

namespace kurokumo {

void PlayerTrans::Describe(engine::FieldList<PlayerTrans>&) {}

void PlayerTrans::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    engine::GameObject& holder = scene().CreateObject("GameObject", &transform());
    other.transform().SetParent(&holder.transform());
    engine::Log::Info("Trigger Enter Called");
}

void PlayerTrans::OnTriggerExit(engine::Collider& other) {
    // With a null parent he no longer inherits the platform's motion.
    if (other.gameObject().CompareTag("Player")) other.transform().SetParent(nullptr);
}

}  // namespace kurokumo
