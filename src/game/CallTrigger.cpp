/*
 * Asks the game manager for a delayed game over when a collider tagged "Player" enters; other
 * colliders, and entries while there is no manager, do nothing.
 */
#include "game/CallTrigger.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/GameManager.h"

namespace kurokumo {

void CallTrigger::Describe(engine::FieldList<CallTrigger>&) {}

void CallTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && GameManager::instance) {
        GameManager::instance->GameOverFunc(kGameOverDelay);
    }
}

}  // namespace kurokumo
