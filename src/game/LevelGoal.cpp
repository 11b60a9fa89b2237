/*
 * Passes the win to the game manager while play is running, so entering the trigger during the
 * intro, a pause or a finished level does nothing.
 */
#include "game/LevelGoal.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/GameManager.h"

namespace kurokumo {

void LevelGoal::Describe(engine::FieldList<LevelGoal>&) {}

void LevelGoal::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || !GameManager::instance) return;
    if (GameManager::instance->state() == GameFlow::Playing) GameManager::instance->levelComplete();
}

}  // namespace kurokumo
