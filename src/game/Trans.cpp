/*
 * Copies the plane's y each frame and keeps its own x and z; without a plane the object stays put.
 */
#include "game/Trans.h"

#include "engine/content/FieldList.h"
#include "engine/core/Transform.h"

namespace kurokumo {

void Trans::Describe(engine::FieldList<Trans>& fields) { fields.field("plane", &Trans::plane).required(); }

void Trans::Update() {
    if (!plane) return;
    const engine::Vec3 own = transform().position();
    transform().SetPosition({own.x, plane->position().y, own.z});
}

}  // namespace kurokumo
