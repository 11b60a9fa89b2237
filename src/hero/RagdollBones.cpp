/*
 * Gathers the rigid bodies below the hero once and then switches them together between following
 * the animation and falling freely. Collect fills the list that GoLimp, Stiffen and SetGravity
 * walk, so those do nothing until it has run. The references are checked on each walk, because a
 * body can be gone by then.
 */
#include "hero/RagdollBones.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo {

void RagdollBones::Collect(engine::Engine& engine, engine::Transform& hero) {
    // Collecting again starts from nothing, so no bone is listed twice and no old root survives.
    bones_.clear();
    root_ = nullptr;
    rootBody_ = nullptr;
    const int heroLayer = hero.gameObject().layer();
    for (engine::Transform* part : hero.Descendants()) {
        engine::GameObject& object = part->gameObject();
        if (part == &hero || !object.activeInHierarchy()) continue;
        auto* body = object.GetComponent<engine::Rigidbody>();
        if (!body) continue;
        auto* collider = object.GetComponent<engine::Collider>();
        // Listed before the collider check: a body without a collider still goes limp and stiffens
        // with the rest, but can't become the root.
        bones_.push_back({body, collider});
        if (!collider) continue;
        collider->isTrigger = true;
        body->isKinematic = true;
        if (object.name() == "root") {
            root_ = part;
            rootBody_ = body;
        }
        // The bones overlap each other at the joints and lie inside the hero's capsule.
        engine::Physics::IgnoreLayerCollision(engine, object.layer(), heroLayer);
        // This works on whole layers, so any other object on a bone's layer stops touching the
        // hero's layer too.
        engine::Physics::IgnoreLayerCollision(engine, object.layer(), object.layer());
    }
}

void RagdollBones::GoLimp(const engine::Vec3& velocity) {
    for (Bone& bone : bones_) {
        if (!bone.body) continue;
        bone.body->isKinematic = false;
        if (bone.collider) bone.collider->isTrigger = false;
        bone.body->drag = 0.0f;
        bone.body->SetVelocity(velocity);
    }
}

void RagdollBones::Stiffen() {
    for (Bone& bone : bones_) {
        if (!bone.body) continue;
        bone.body->isKinematic = true;
        if (bone.collider) bone.collider->isTrigger = true;
    }
}

void RagdollBones::SetGravity(bool on) {
    for (Bone& bone : bones_) {
        if (bone.body) bone.body->useGravity = on;
    }
}

}  // namespace kurokumo
