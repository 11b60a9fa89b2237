/*
 * Makes a stair fall: a collision with the object named "_Ninja" schedules a named call, which
 * adds a rigidbody after the delay.
 */
#include "game/stairFall.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo {

stairFall::stairFall() { RegisterCall("addRigidbody", [this] { addRigidbody(); }); }

void stairFall::Describe(engine::FieldList<stairFall>&) {}

void stairFall::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject->name() == "_Ninja") Invoke("addRigidbody", kFallDelay);
}

void stairFall::addRigidbody() {
    // Several touches may each ask for this call, so the check keeps a later one from adding a
    // second body.
    if (!GetComponent<engine::Rigidbody>()) gameObject().AddComponent<engine::Rigidbody>();
}

}  // namespace kurokumo
