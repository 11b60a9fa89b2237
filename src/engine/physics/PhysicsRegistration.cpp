/*
 * Ties the concrete physics component types to the names a ComponentRegistry knows them by.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

// The strings are what content files refer to, so changing one breaks content that uses it. A new
// component type needs its own line here.
void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<BoxCollider>("BoxCollider");
    registry.Register<SphereCollider>("SphereCollider");
    registry.Register<CapsuleCollider>("CapsuleCollider");
    registry.Register<CharacterController>("CharacterController");
    registry.Register<ConeTwistJoint>("ConeTwistJoint");
    registry.Register<HingeJoint>("HingeJoint");
}

}  // namespace engine
