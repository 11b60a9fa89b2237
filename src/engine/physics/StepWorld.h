#pragma once
// Private: Bullet's dynamics world with our order of a step. After contacts are solved the drag
// divides the velocities, and only then do the bodies move, so a body travels what its velocity
// says. A fast body is stopped where it would first sink into something solid, so that landings
// from any height end on the surface instead of inside it.
#include <btBulletDynamicsCommon.h>

namespace engine {

class BulletWorld;

class StepWorld : public btDiscreteDynamicsWorld {
public:
    StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* configuration, const BulletWorld& owner);

protected:
    void integrateTransforms(btScalar timeStep) override;

private:
    void ApplyDrag(btRigidBody& rigid, btScalar timeStep) const;
    // The share of its motion this step that `rigid` may travel before touching something solid.
    btScalar FreeFraction(btRigidBody& rigid, const btTransform& to) const;

    const BulletWorld& owner_;
};

}  // namespace engine
