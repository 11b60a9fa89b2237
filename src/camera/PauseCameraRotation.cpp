/*
 * Turns the object by Speed * 60 degrees per real second: the default 0.2 gives 12, a full turn in
 * 30 seconds.
 */
#include "camera/PauseCameraRotation.h"

#include "engine/content/FieldList.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kurokumo {

void PauseCameraRotation::Describe(engine::FieldList<PauseCameraRotation>& fields) {
    fields.field("Speed", &PauseCameraRotation::Speed);
}

void PauseCameraRotation::Update() {
    transform().Rotate(engine::kUp, Speed * time().unscaledDeltaTime * kReferenceFps, engine::Space::Self);
}

}  // namespace kurokumo
