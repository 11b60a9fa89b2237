#include "engine/physics/StepWorld.h"

#include <algorithm>

#include "engine/physics/ShapeCache.h"
#include "engine/physics/SweptReach.h"

namespace engine {

namespace {

// Whether the step began with contact points between the two: the solver has already met them.
// `manifolds` is scratch space, kept by the caller so the lookup does not allocate.
bool InContact(btOverlappingPairCache& pairs, const btRigidBody& body, btBroadphaseProxy* other,
               btManifoldArray& manifolds) {
    // Bullet's lookup takes proxies it does not change.
    auto* own = const_cast<btBroadphaseProxy*>(body.getBroadphaseHandle());
    const btBroadphasePair* pair = pairs.findPair(own, other);
    if (!pair || !pair->m_algorithm) return false;
    manifolds.resize(0);
    pair->m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) {
        if (manifolds[i]->getNumContacts() > 0) return true;
    }
    return false;
}

// Finds the first solid thing that the body's core (its shape shrunk by the inset) runs into
// while closing in on it. Whatever the core already overlaps, or the body already has contact
// points with, is left to the contacts: a body the sweep held still against them would keep
// gaining speed it never uses (a tipped crate resting on its edge).
class SinkSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SinkSweep(const StepRules& rules, btOverlappingPairCache& pairs, btManifoldArray& manifolds,
              const btRigidBody& body, const btConvexShape& core, const btTransform& from, const btVector3& to)
        : ClosestConvexResultCallback(from.getOrigin(), to),
          rules_(rules),
          pairs_(pairs),
          manifolds_(manifolds),
          body_(body),
          motion_(to - from.getOrigin()),
          reach_(core, from, motion_, kReachSlack) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // A body gliding along a floor would otherwise sweep against it every step.
        return rules_.Solid(body_, other) && reach_.Reaches(other) && !InContact(pairs_, body_, proxy, manifolds_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                           result.m_hitNormalLocal;
        if (result.m_hitFraction <= 0.0f || normal.dot(motion_) >= 0.0f) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    static constexpr btScalar kReachSlack = 1e-4f;  // m, for rounding

    const StepRules& rules_;
    btOverlappingPairCache& pairs_;
    btManifoldArray& manifolds_;
    const btRigidBody& body_;
    btVector3 motion_;
    SweptReach reach_;
};

}  // namespace

StepWorld::StepWorld(btDispatcher* dispatcher, btBroadphaseInterface* broadphase, btConstraintSolver* solver,
                     btCollisionConfiguration* configuration, const StepRules& rules)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), rules_(rules) {}

void StepWorld::addCollisionObject(btCollisionObject* object, int group, int mask) {
    if (!object->isStaticObject()) {
        btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
        return;
    }
    btVector3 low;
    btVector3 high;
    object->getCollisionShape()->getAabb(object->getWorldTransform(), low, high);
    object->setBroadphaseHandle(getBroadphase()->createProxy(
        low, high, object->getCollisionShape()->getShapeType(), object, group, mask, m_dispatcher1));
}

void StepWorld::removeCollisionObject(btCollisionObject* object) {
    if (object->getWorldArrayIndex() >= 0 || btRigidBody::upcast(object)) {
        btDiscreteDynamicsWorld::removeCollisionObject(object);
        return;
    }
    if (btBroadphaseProxy* proxy = object->getBroadphaseHandle()) {
        getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, m_dispatcher1);
        getBroadphase()->destroyProxy(proxy, m_dispatcher1);
        object->setBroadphaseHandle(nullptr);
    }
}

void StepWorld::addRigidBody(btRigidBody* body, int group, int mask) {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    const int last = m_nonStaticRigidBodies.size() - 1;
    if (last >= 0 && m_nonStaticRigidBodies[last] == body) body->setUserIndex2(last);
}

void StepWorld::removeRigidBody(btRigidBody* body) {
    const int at = body->getUserIndex2();
    if (at >= 0 && at < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[at] == body) {
        m_nonStaticRigidBodies.swap(at, m_nonStaticRigidBodies.size() - 1);
        m_nonStaticRigidBodies[at]->setUserIndex2(at);
        m_nonStaticRigidBodies.pop_back();
    } else {
        m_nonStaticRigidBodies.remove(body);
    }
    body->setUserIndex2(-1);
    btCollisionWorld::removeCollisionObject(body);
}

void StepWorld::integrateTransforms(btScalar timeStep) {
    // Every body is swept against where the others were when the step began, so the outcome does
    // not hang on the order of the bodies.
    moves_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& rigid = *m_nonStaticRigidBodies[i];
        rigid.setHitFraction(1.0f);
        if (!rigid.isActive() || rigid.isStaticOrKinematicObject()) continue;
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + rules_.LinearDrag(rigid) * timeStep));
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + rules_.AngularDrag(rigid) * timeStep));
        btTransform to;
        rigid.predictIntegratedTransform(timeStep, to);
        const btScalar free = FreeFraction(rigid, to);
        if (free < 1.0f) rigid.predictIntegratedTransform(timeStep * free, to);
        moves_.push_back({&rigid, to});
    }
    for (const Move& move : moves_) move.body->proceedToTransform(move.to);
}

btScalar StepWorld::FreeFraction(const btRigidBody& rigid, const btTransform& to) const {
    const btConvexShape* core = rules_.Core(rigid);
    const btTransform& from = rigid.getWorldTransform();
    const btScalar travel = (to.getOrigin() - from.getOrigin()).length();
    // Slower than this, the contacts catch it before it sinks by the inset.
    if (!core || travel <= ShapeCache::kCoreInset) return 1.0f;
    btOverlappingPairCache& pairs = *m_broadphasePairCache->getOverlappingPairCache();
    SinkSweep sweep(rules_, pairs, manifolds_, rigid, *core, from, to.getOrigin());
    convexSweepTest(core, from, to, sweep, 0.0f);
    if (!sweep.hasHit()) return 1.0f;
    // Back off by the inset along the way, so that a head-on landing ends just touching.
    return std::max(sweep.m_closestHitFraction * travel - ShapeCache::kCoreInset, 0.0f) / travel;
}

}  // namespace engine
