#pragma once
// Private: the Bullet objects behind one PhysicsWorld, with our own rule for which pairs of
// bodies meet (layers, triggers, what moves).
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>

#include "engine/core/Layers.h"
#include "engine/physics/StepWorld.h"

namespace engine {

class IndexedPairCache;
struct PhysicsBody;

class BulletWorld : private StepRules {
public:
    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& world();
    btCollisionDispatcher& dispatcher();

    static PhysicsBody* BodyOf(const btCollisionObject* object);
    // Wakes the sleeping bodies whose bounds overlap the object's: it moved under them.
    void WakeTouching(const btCollisionObject& object);

    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersIgnored(int a, int b) const;
    // The layers whose colliders touch colliders on `layer`.
    LayerMask LayersMeeting(int layer) const;
    // Static against static never meets; solid pairs need a dynamic body; trigger pairs need a
    // body that moves (a Rigidbody, a collider riding one, or a controller).
    bool Meet(const PhysicsBody& a, const PhysicsBody& b) const;

private:
    class PairFilter;

    btScalar LinearDrag(const btRigidBody& body) const override;
    btScalar AngularDrag(const btRigidBody& body) const override;
    const btConvexShape* Core(const btRigidBody& body) const override;
    bool Solid(const btRigidBody& body, const btCollisionObject& other) const override;

    class Dispatcher;

    std::array<LayerMask, kLayerCount> meeting_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<IndexedPairCache> pairs_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<StepWorld> world_;
    std::unique_ptr<PairFilter> filter_;
};

}  // namespace engine
