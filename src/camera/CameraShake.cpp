/*
 * Places the object each frame at its start position plus the weighted sum of two noise layers per
 * axis.
 */
#include "camera/CameraShake.h"

#include "engine/content/FieldList.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace kurokumo {

void CameraShake::Describe(engine::FieldList<CameraShake>& fields) {
    fields.field("bigRadius", &CameraShake::bigRadius)
        .field("bigSpeed", &CameraShake::bigSpeed)
        .field("smallRadius", &CameraShake::smallRadius)
        .field("smallSpeed", &CameraShake::smallSpeed);
}

// Has to run before Update, which dereferences these optionals without a check.
void CameraShake::Start() {
    initPos = transform().position();
    noiseBigX.emplace(bigSpeed, random());
    noiseBigY.emplace(bigSpeed, random());
    noiseSmallX.emplace(smallSpeed, random());
    noiseSmallY.emplace(smallSpeed, random());
}

void CameraShake::Update() {
    const float dt = time().deltaTime;
    const float bx = noiseBigX->Next(dt);
    const float sx = noiseSmallX->Next(dt);
    const float by = noiseBigY->Next(dt);
    const float sy = noiseSmallY->Next(dt);
    // Built from initPos rather than the current position, so offsets never pile up; the default
    // radii allow up to 3 + 0.5 = 3.5 m per axis.
    transform().SetPosition(initPos + engine::Vec3(bx * bigRadius + sx * smallRadius, by * bigRadius + sy * smallRadius, 0.0f));
}

}  // namespace kurokumo
