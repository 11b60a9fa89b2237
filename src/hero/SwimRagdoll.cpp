/*
 * Keeps a limp body afloat by treating each bone on its own, once per physics step. Float compares
 * a bone's height with the float line and either lifts it without gravity or lets it fall. The
 * bodies whose gravity was switched off are remembered, so that Release can restore exactly those.
 */
#include "hero/SwimRagdoll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo {

void SwimRagdoll::Float(const std::vector<engine::Ref<engine::Transform>>& bones, const SwimRagdollSettings& water,
                        engine::Random& random) {
    for (const engine::Ref<engine::Transform>& bone : bones) {
        if (!bone) continue;
        auto* body = bone->gameObject().GetComponent<engine::Rigidbody>();
        if (!body || body->isKinematic || !body->isActiveAndEnabled()) continue;
        body->drag = water.waterDrag;
        // A bone out of the water weighs again: with the lift alone the body would rise for good,
        // with gravity under water it would sink.
        if (bone->position().y < water.surfaceY - kFloatLine) {
            Weightless(*body);
            // With the default settings this is 2 × 3 = 6 m/s² upwards.
            body->AddForce(water.lift * kBoneLiftFactor, engine::ForceMode::Acceleration);
        } else if (std::find(weightless_.begin(), weightless_.end(), body) != weightless_.end()) {
            // Only bodies this class made weightless get gravity back here. They stay on the list,
            // so holdsBones remains true until Release.
            body->useGravity = true;
        }
        body->AddTorque(random.InsideUnitSphere() * kTumble, engine::ForceMode::Acceleration);
    }
}

void SwimRagdoll::Weightless(engine::Rigidbody& body) {
    body.useGravity = false;
    if (std::find(weightless_.begin(), weightless_.end(), &body) == weightless_.end()) weightless_.emplace_back(&body);
}

void SwimRagdoll::Release() {
    for (const engine::Ref<engine::Rigidbody>& body : weightless_) {
        if (body) body->useGravity = true;
    }
    weightless_.clear();
}

}  // namespace kurokumo
