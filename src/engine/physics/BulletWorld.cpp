/*
 * Builds the Bullet world and decides which bodies may touch. Meet is the central rule: the
 * broadphase filter asks it when a pair would form, the dispatcher asks it again for existing
 * pairs, and Solid builds on it for the step. All of them find the PhysicsBody through the
 * collision object's user pointer, and an object without one meets nothing. The StepRules
 * overrides read drag and core shape from the body at each call, so edits need no copying into
 * Bullet.
 */
#include "engine/physics/BulletWorld.h"

#include "engine/physics/IndexedPairCache.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class BulletWorld::PairFilter : public btOverlapFilterCallback {
public:
    explicit PairFilter(const BulletWorld& owner) : owner_(owner) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
        const PhysicsBody* a = BodyOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
        const PhysicsBody* b = BodyOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
        return a && b && owner_.Meet(*a, *b);
    }

private:
    const BulletWorld& owner_;
};

// Pairs already in the broadphase are tested again every step, so a layer or flag changed while
// two bodies overlap takes effect at once.
class BulletWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* configuration, const BulletWorld& owner)
        : btCollisionDispatcher(configuration), owner_(owner) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet's own test comes first and already rejects pairs in which both objects are
        // asleep.
        return btCollisionDispatcher::needsCollision(a, b) && Allowed(a, b);
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsResponse(a, b) && Allowed(a, b);
    }

private:
    bool Allowed(const btCollisionObject* a, const btCollisionObject* b) const {
        const PhysicsBody* first = BodyOf(a);
        const PhysicsBody* second = BodyOf(b);
        return first && second && owner_.Meet(*first, *second);
    }
    const BulletWorld& owner_;
};

// Each object is handed raw pointers to those made before it, so the order here matters. The
// members are declared in the same order and so are destroyed in reverse, the world before the
// broadphase, pair cache and dispatcher it uses.
BulletWorld::BulletWorld() {
    meeting_.fill(kAllLayers);
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(configuration_.get(), *this);
    pairs_ = std::make_unique<IndexedPairCache>();
    broadphase_ = std::make_unique<btDbvtBroadphase>(pairs_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<StepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get(),
                                         static_cast<const StepRules&>(*this));
    // Only what is awake or was moved gets new bounds; placing a body updates its own.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<PairFilter>(*this);
    world_->getPairCache()->setOverlapFilterCallback(filter_.get());
}

// Defined here because the header only forward-declares some of the types the members own.
BulletWorld::~BulletWorld() = default;

btDiscreteDynamicsWorld& BulletWorld::world() { return *world_; }

btCollisionDispatcher& BulletWorld::dispatcher() { return *dispatcher_; }

PhysicsBody* BulletWorld::BodyOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}

void BulletWorld::WakeTouching(const btCollisionObject& object) {
    // An object that is not in the world has no broadphase handle and so no partners.
    if (!object.getBroadphaseHandle()) return;
    pairs_->ForEachPartner(object.getBroadphaseHandle(), [](btBroadphaseProxy& other) {
        auto* rigid = btRigidBody::upcast(static_cast<btCollisionObject*>(other.m_clientObject));
        // The upcast gives null for objects that are not rigid bodies. Static and kinematic bodies
        // are left alone, as they do not respond to what moved.
        if (rigid && !rigid->isStaticOrKinematicObject()) rigid->activate(true);
    });
}

// Both masks change together so the relation stays symmetric and LayersIgnored may look at one
// side only. Ignoring 3 and 5 clears bit 5 in meeting_[3] and bit 3 in meeting_[5]. Layers index
// the array unchecked and must be below kLayerCount.
void BulletWorld::IgnoreLayers(int a, int b, bool ignore) {
    if (ignore) {
        meeting_[a] &= ~LayerBit(b);
        meeting_[b] &= ~LayerBit(a);
    } else {
        meeting_[a] |= LayerBit(b);
        meeting_[b] |= LayerBit(a);
    }
}

bool BulletWorld::LayersIgnored(int a, int b) const { return !MaskHas(meeting_[a], b); }

LayerMask BulletWorld::LayersMeeting(int layer) const { return meeting_[layer]; }

btScalar BulletWorld::LinearDrag(const btRigidBody& body) const {
    const PhysicsBody* owner = BodyOf(&body);
    return owner && owner->rigidbody ? owner->rigidbody->drag : 0.0f;
}

btScalar BulletWorld::AngularDrag(const btRigidBody& body) const {
    const PhysicsBody* owner = BodyOf(&body);
    return owner && owner->rigidbody ? owner->rigidbody->angularDrag : 0.0f;
}

const btConvexShape* BulletWorld::Core(const btRigidBody& body) const {
    const PhysicsBody* owner = BodyOf(&body);
    return owner ? owner->core.get() : nullptr;
}

bool BulletWorld::Solid(const btRigidBody& body, const btCollisionObject& other) const {
    const PhysicsBody* self = BodyOf(&body);
    const PhysicsBody* them = BodyOf(&other);
    // Colliders riding on the body move with it.
    return self && them && them != self && them->rigidbody != self->rigidbody && !them->IsTrigger() &&
           Meet(*self, *them);
}

bool BulletWorld::Meet(const PhysicsBody& a, const PhysicsBody& b) const {
    if (!a.collider || !b.collider || LayersIgnored(a.layer(), b.layer())) return false;
    // Checked before the solid rule because triggers ask for less: a kinematic body or controller
    // that moves sets off a static trigger, while two solid bodies need a dynamic one.
    if (a.IsTrigger() || b.IsTrigger()) return a.MovesOrRides() || b.MovesOrRides();
    return a.IsDynamic() || b.IsDynamic();
}

}  // namespace engine
