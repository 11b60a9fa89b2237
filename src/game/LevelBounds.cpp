#include "game/LevelBounds.h"

#include <cmath>

#include "engine/content/FieldList.h"
#include "engine/content/StillHolds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo {

using engine::Vec3;

void LevelBounds::Describe(engine::FieldList<LevelBounds>& fields) {
    fields.field("hero", &LevelBounds::hero)
        .required()
        .field("center", &LevelBounds::center)
        .field("size", &LevelBounds::size)
        .positive();
}

// His place is taken at the end of the first frame, once every component has started, so the
// level's own start point counts and not where the scene first had him.
void LevelBounds::LateUpdate() {
    if (started_ || !engine::StillHolds(*this, {{"its hero", hero}})) return;
    started_ = true;
    startPosition_ = hero->position();
    startRotation_ = hero->rotation();
}

// Checked on the physics step, so the hero is caught at the same point whatever the frame rate.
void LevelBounds::FixedUpdate() {
    if (!started_ || !engine::StillHolds(*this, {{"its hero", hero}})) return;
    if (!Contains(hero->position())) PutBack();
}

bool LevelBounds::Contains(const Vec3& point) const {
    const Vec3 offset = point - (transform().position() + center);
    for (int axis = 0; axis < 3; ++axis) {
        if (!(std::abs(offset[axis]) <= size[axis] * 0.5f)) return false;
    }
    return true;
}

void LevelBounds::PutBack() {
    hero->SetPositionAndRotation(startPosition_, startRotation_);
    if (engine::Rigidbody* body = hero->gameObject().GetComponent<engine::Rigidbody>()) {
        body->SetVelocity(Vec3(0.0f));
        body->SetAngularVelocity(Vec3(0.0f));
    }
}

}  // namespace kurokumo
