#pragma once
// Private: Bullet's dynamics world with our order of a step. After contacts are solved the drag
// divides the velocities, and only then do the bodies move, so a body travels what its velocity
// says. A fast body is stopped where it would first sink into something solid, so that landings
// from any height end on the surface instead of inside it. Static colliders live in the broadphase
// only, so that no part of a step walks them.
#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

// What the step needs to know of a moving body beyond Bullet's own state.
class StepRules {
public:
    virtual ~StepRules() = default;
    virtual btScalar LinearDrag(const btRigidBody& body) const = 0;   // 1/s
    virtual btScalar AngularDrag(const btRigidBody& body) const = 0;  // 1/s
    // The body's shape shrunk by ShapeCache::kCoreInset; null lets it move without the sweep.
    virtual const btConvexShape* Core(const btRigidBody& body) const = 0;
    // Whether `other` stops the moving body.
    virtual bool Solid(const btRigidBody& body, const btCollisionObject& other) const = 0;
};

class StepWorld : public btDiscreteDynamicsWorld {
public:
    StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
              btCollisionConfiguration* configuration, const StepRules& rules);

    void addCollisionObject(btCollisionObject* object, int group, int mask) override;
    void removeCollisionObject(btCollisionObject* object) override;
    // Each moving body knows its place in the list of them, so leaving it takes no search.
    using btDiscreteDynamicsWorld::addRigidBody;
    void addRigidBody(btRigidBody* body, int group, int mask) override;
    void removeRigidBody(btRigidBody* body) override;

protected:
    void integrateTransforms(btScalar timeStep) override;

private:
    // The share of its motion this step that `rigid` may travel before touching something solid.
    btScalar FreeFraction(const btRigidBody& rigid, const btTransform& to) const;

    struct Move {
        btRigidBody* body;
        btTransform to;
    };

    const StepRules& rules_;
    std::vector<Move> moves_;
    mutable btManifoldArray manifolds_;  // the landing sweep's scratch space
};

}  // namespace engine
