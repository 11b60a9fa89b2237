/*
 * Starts a single coroutine that waits, shows the target if one is set, and then queues its own
 * object's destruction after an equal wait.
 */
#include "game/Fire.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"

namespace kurokumo {

void Fire::Describe(engine::FieldList<Fire>& fields) { fields.field("objectToSetActive", &Fire::objectToSetActive); }

void Fire::Start() { StartCoroutine(wait()); }

engine::Coroutine Fire::wait() {
    co_await engine::WaitForSeconds{kDelay};
    if (objectToSetActive) objectToSetActive->SetActive(true);
    Destroy(gameObject(), kDelay);
}

}  // namespace kurokumo
