/*
 * Negates the referenced spin's Speed on each trigger entry, so 0.2 becomes -0.2 and the next
 * entry turns it back; when StillHolds returns false, nothing flips.
 */
#include "camera/CameraCollision.h"

#include "engine/content/FieldList.h"
#include "engine/content/StillHolds.h"

namespace kurokumo {

void CameraCollision::Describe(engine::FieldList<CameraCollision>& fields) {
    fields.field("pauseScript", &CameraCollision::pauseScript).required().field("isLeft", &CameraCollision::isLeft);
}

void CameraCollision::OnTriggerEnter(engine::Collider&) {
    if (!engine::StillHolds(*this, {{"its pause camera spin (pauseScript)", pauseScript}})) return;
    isLeft = !isLeft;
    pauseScript->Speed = -pauseScript->Speed;
}

}  // namespace kurokumo
