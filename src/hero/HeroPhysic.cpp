#include "hero/HeroPhysic.h"

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"

namespace kurokumo {

void HeroPhysic::Describe(engine::FieldList<HeroPhysic>& fields) {
    fields.field("useRagdoll", &HeroPhysic::useRagdoll)
        .field("startRagdollForce", &HeroPhysic::startRagdollForce)
        .field("endRagdollForce", &HeroPhysic::endRagdollForce)
        .field("velocityMultip", &HeroPhysic::velocityMultip)
        .field("hardSoftLandFactor", &HeroPhysic::hardSoftLandFactor)
        .field("standUpMotionLength", &HeroPhysic::standUpMotionLength);
}

void HeroPhysic::Start() {
    hMotion = gameObject().GetComponent<HeroAnim>();
    hMove = gameObject().GetComponent<HeroMotor>();
    hClimb = gameObject().GetComponent<HeroClimb>();
    // The root of the skeleton is the bone named "root" that carries its own body.
    for (engine::Transform* bone : transform().Descendants()) {
        const engine::GameObject& object = bone->gameObject();
        if (object.activeInHierarchy() && object.name() == "root" &&
            object.GetComponent<engine::Collider>() && object.GetComponent<engine::Rigidbody>()) {
            rootBone = bone;
        }
    }
}

}  // namespace kurokumo
