/*
 * Hides the fighter at the start and swaps it in when a collider enters the trigger, with no tag
 * check. The switching goes through a helper that skips unset references, so a scene may leave out
 * the door or the statue.
 */
#include "game/keyPick.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"

namespace kurokumo {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void keyPick::Describe(engine::FieldList<keyPick>& fields) {
    fields.field("obj", &keyPick::obj)
        .field("Door", &keyPick::Door)
        .field("Statiue", &keyPick::Statiue)
        .field("statiueFighter", &keyPick::statiueFighter);
}

void keyPick::Start() { SetActive(statiueFighter, false); }

void keyPick::OnTriggerEnter(engine::Collider&) {
    SetActive(obj, false);
    SetActive(Door, false);
    SetActive(Statiue, false);
    SetActive(statiueFighter, true);
}

}  // namespace kurokumo
