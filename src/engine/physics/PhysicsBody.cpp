/*
 * Reads the layer afresh on each call, through the transform when no collider exists.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {

int PhysicsBody::layer() const { return (collider ? collider->gameObject() : transform->gameObject()).layer(); }

}  // namespace engine
