#include "game/disableMachin.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"

namespace kurokumo {

disableMachin::disableMachin() { RegisterCall("checkit", [this] { checkit(); }); }

void disableMachin::Describe(engine::FieldList<disableMachin>& fields) {
    fields.field("obj1", &disableMachin::obj1).field("obj2", &disableMachin::obj2);
}

// One check in flight at a time: a call every frame would pile up a second's worth of them.
void disableMachin::Update() {
    if (obj1 && !obj1->activeSelf() && !IsInvoking("checkit")) Invoke("checkit", kCheckDelay);
}

void disableMachin::checkit() {
    if (obj1 && !obj1->activeSelf() && obj2) obj2->SetActive(false);
}

}  // namespace kurokumo
