/*
 * Enters a collider in the PhysicsWorld service on enable and takes it out on disable or
 * destruction if `world_` is still set. Bounds are worked out afresh from shape and transform on
 * each call.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
    if (world_) world_->Detach(*this);
}

void Collider::OnEnable() { engine().Service<PhysicsWorld>().Attach(*this); }

void Collider::OnDisable() {
    if (world_) world_->Detach(*this);
}

Aabb Collider::bounds() const {
    if (!isActiveAndEnabled()) return {};
    const ColliderShape local = shape().Scaled(transform().lossyScale());
    const glm::mat3 rotation = glm::mat3_cast(local.kind == ColliderShape::Kind::Sphere ? kIdentity
                                                                                      : transform().rotation());
    // Absolute columns give the box around a turned box: half size (1, 0, 0) turned 45 degrees
    // about y spreads to about (0.71, 0, 0.71).
    const glm::mat3 spread{glm::abs(rotation[0]), glm::abs(rotation[1]), glm::abs(rotation[2])};
    return {transform().position() + transform().rotation() * local.center, spread * local.LocalHalfSize()};
}

Rigidbody* Collider::attachedRigidbody() const { return gameObject().GetComponentInParent<Rigidbody>(); }

}  // namespace engine
