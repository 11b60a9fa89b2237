/*
 * Deactivates the referenced object on start and activates it when an object named "_Ninja"
 * collides with this one; an unset reference is skipped both times.
 */
#include "game/triggerZombie.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace kurokumo {

void triggerZombie::Describe(engine::FieldList<triggerZombie>& fields) {
    fields.field("zombie", &triggerZombie::zombie);
}

void triggerZombie::Start() {
    if (zombie) zombie->SetActive(false);
}

void triggerZombie::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject->name() == "_Ninja" && zombie) zombie->SetActive(true);
}

}  // namespace kurokumo
