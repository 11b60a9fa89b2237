/*
 * Enters a joint in the PhysicsWorld service on enable and takes it out on disable or destruction.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Joint::~Joint() {
    if (world_) world_->Detach(*this);
}

void Joint::OnEnable() { engine().Service<PhysicsWorld>().Attach(*this); }

void Joint::OnDisable() {
    if (world_) world_->Detach(*this);
}

}  // namespace engine
