#include "engine/physics/Queries.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RoundShape.h"
#include "engine/physics/SweptReach.h"

namespace engine {

namespace {

// Touching the start shape counts as overlapping it.
constexpr float kOverlapTolerance = 1e-4f;  // m
// A ray's start is tested as a sphere this small.
constexpr float kPointProbeRadius = 1e-4f;  // m

struct OverlapProbe : btCollisionWorld::ContactResultCallback {
    bool overlaps = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= kOverlapTolerance) overlaps = true;
        return 0;
    }
};

// Bullet reports a shape that starts within a millimetre of what it hits at distance zero, so only
// hits this close to the start can be start overlaps: the pair test runs for those alone.
constexpr float kStartContact = 2e-3f;  // m

// Whether a body overlaps a query's start shape. Between spheres and capsules that is a closed
// form, answered up front so Bullet never sweeps out of a body it starts in (a query from inside
// the caller's own capsule); other pairs are tested for hits at the start only.
class StartOverlap {
public:
    StartOverlap(btCollisionWorld& world, btCollisionShape& shape, const btTransform& start, float distance)
        : world_(world), shape_(shape), start_(start), round_(RoundShape::Of(shape, start)),
          nearFraction_(kStartContact / distance) {}
    // Known before the narrow phase; none when only a pair test can tell.
    std::optional<bool> Known(const std::optional<RoundShape>& other) const {
        if (!round_ || !other) return std::nullopt;
        return Gap(*round_, *other) <= kOverlapTolerance;
    }
    // Whether a hit at `fraction` of the way is one on a body overlapping the start.
    bool Test(const btCollisionObject* object, btScalar fraction) {
        if (fraction > nearFraction_) return false;
        const std::optional<RoundShape> round =
            RoundShape::Of(*object->getCollisionShape(), object->getWorldTransform());
        if (const std::optional<bool> known = Known(round)) return *known;
        btCollisionObject probe;
        probe.setCollisionShape(&shape_);
        probe.setWorldTransform(start_);
        OverlapProbe result;
        world_.contactPairTest(&probe, const_cast<btCollisionObject*>(object), result);
        return result.overlaps;
    }

private:
    btCollisionWorld& world_;
    btCollisionShape& shape_;
    btTransform start_;
    std::optional<RoundShape> round_;
    btScalar nearFraction_;
};

void Fill(RaycastHit& hit, const btCollisionObject* object, const btVector3& point, const btVector3& normal,
          float distance) {
    const PhysicsBody* body = BulletWorld::BodyOf(object);
    hit.point = FromBullet(point);
    hit.normal = NormalizedOrZero(FromBullet(normal));
    hit.distance = distance;
    hit.collider = body->collider;
    hit.transform = &body->collider->transform();
    hit.rigidbody = body->rigidbody;
}

// A Bullet result callback that sees only what the filter accepts and skips start overlaps.
template <class Base>
class FilteredCallback : public Base {
public:
    FilteredCallback(const QueryFilter& filter, StartOverlap* start, const SweptReach* swept = nullptr)
        : filter_(filter), start_(start), swept_(swept) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!filter_.Accepts(object)) return false;
        const std::optional<RoundShape> round =
            RoundShape::Of(*object->getCollisionShape(), object->getWorldTransform());
        if (swept_ && !swept_->Reaches(*object, round)) return false;
        return !(start_ && start_->Known(round).value_or(false));
    }

protected:
    // Whether a hit at `fraction` on `object` becomes the nearest one.
    bool Nearer(const btCollisionObject* object, btScalar fraction) {
        return fraction < this->m_closestHitFraction && !(start_ && start_->Test(object, fraction));
    }

private:
    const QueryFilter& filter_;
    StartOverlap* start_;
    const SweptReach* swept_;
};

class RayCallback : public FilteredCallback<btCollisionWorld::RayResultCallback> {
public:
    using FilteredCallback::FilteredCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_collisionObject;
        if (!Nearer(object, result.m_hitFraction)) return m_closestHitFraction;
        Take(object, result.m_hitFraction,
             normalInWorldSpace ? result.m_hitNormalLocal
                                : object->getWorldTransform().getBasis() * result.m_hitNormalLocal);
        return m_closestHitFraction;
    }
    // A hit whose start overlap the caller has already ruled out.
    void Take(const btCollisionObject* object, btScalar fraction, const btVector3& worldNormal) {
        if (fraction >= m_closestHitFraction) return;
        m_closestHitFraction = fraction;
        m_collisionObject = object;
        normal = worldNormal;
    }
    btVector3 normal{0, 0, 0};
};

// Where a segment, given in a box's own frame from `a` to `b`, enters the box: the fraction along
// it and the face's outward axis. Misses, and starts inside or on the surface, give no entry.
struct BoxEntry {
    btScalar fraction = 0.0f;
    btVector3 normal{0, 0, 0};
};

bool EnterBox(const btVector3& a, const btVector3& b, const btVector3& half, BoxEntry& entry) {
    const btVector3 along = b - a;
    btScalar enter = -BT_LARGE_FLOAT;
    btScalar exit = BT_LARGE_FLOAT;
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        inside = inside && std::abs(a[i]) <= half[i] + kPointProbeRadius + kOverlapTolerance;
        if (std::abs(along[i]) < 1e-12f) {
            if (std::abs(a[i]) > half[i]) return false;
            continue;
        }
        btScalar near = (-half[i] - a[i]) / along[i];
        btScalar far = (half[i] - a[i]) / along[i];
        if (near > far) std::swap(near, far);
        if (near > enter) enter = near, axis = i;
        exit = std::min(exit, far);
    }
    if (inside || axis < 0 || enter > exit || enter < 0.0f || enter > 1.0f) return false;
    entry.fraction = enter;
    entry.normal.setZero();
    entry.normal[axis] = along[axis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

// Walks the broadphase along a ray. Boxes are tested exactly in their own frame, since Bullet's
// convex ray tests lose hits on long thin boxes (beams) and on very large ones (floors); other
// shapes go through Bullet's own test.
class RayWalk : public btBroadphaseRayCallback {
public:
    RayWalk(const btVector3& from, const btVector3& to, RayCallback& result)
        : from_(btQuaternion::getIdentity(), from), to_(btQuaternion::getIdentity(), to), result_(result) {
        const btVector3 direction = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
        }
        m_lambda_max = direction.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (result_.m_closestHitFraction == 0.0f) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result_.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            btCollisionWorld::rayTestSingle(from_, to_, object, shape, pose, result_);
            return true;
        }
        const btTransform local = pose.inverse();
        BoxEntry entry;
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        if (EnterBox(local * from_.getOrigin(), local * to_.getOrigin(), half, entry)) {
            result_.Take(object, entry.fraction, pose.getBasis() * entry.normal);
        }
        return true;
    }

private:
    btTransform from_;
    btTransform to_;
    RayCallback& result_;
};

class SweepCallback : public FilteredCallback<btCollisionWorld::ConvexResultCallback> {
public:
    using FilteredCallback::FilteredCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btCollisionObject* object = result.m_hitCollisionObject;
        if (!Nearer(object, result.m_hitFraction)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hitObject = object;
        point = result.m_hitPointLocal;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : object->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    const btCollisionObject* hitObject = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

class OverlapCallback : public FilteredCallback<btCollisionWorld::ContactResultCallback> {
public:
    explicit OverlapCallback(const QueryFilter& filter) : FilteredCallback(filter, nullptr) {}
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() > kOverlapTolerance) return 0;
        // One of the two is the probe, which has no body.
        PhysicsBody* body = BulletWorld::BodyOf(a->getCollisionObject());
        if (!body) body = BulletWorld::BodyOf(b->getCollisionObject());
        if (body && std::find(found.begin(), found.end(), body) == found.end()) found.push_back(body);
        return 0;
    }
    std::vector<PhysicsBody*> found;
};

}  // namespace

bool QueryFilter::Accepts(const btCollisionObject* object) const {
    const PhysicsBody* body = BulletWorld::BodyOf(object);
    if (!body || !body->collider || body == ignore) return false;
    if (body->IsTrigger() && !hitTriggers) return false;
    return MaskHas(mask, body->layer());
}

bool CastRay(btCollisionWorld& world, const Vec3& origin, const Vec3& direction, float distance,
             const QueryFilter& filter, RaycastHit& hit) {
    btSphereShape point(kPointProbeRadius);
    StartOverlap start(world, point, btTransform(btQuaternion::getIdentity(), ToBullet(origin)), distance);
    RayCallback callback(filter, &start);
    callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * distance);
    RayWalk walk(from, to, callback);
    world.getBroadphase()->rayTest(from, to, walk);
    if (!callback.hasHit()) return false;
    const float fraction = callback.m_closestHitFraction;
    Fill(hit, callback.m_collisionObject, from.lerp(to, fraction), callback.normal, fraction * distance);
    return true;
}

bool CastConvex(btCollisionWorld& world, const btConvexShape& shape, const btTransform& start,
                const Vec3& direction, float distance, const QueryFilter& filter, RaycastHit& hit) {
    StartOverlap overlap(world, const_cast<btConvexShape&>(shape), start, distance);
    const btVector3 motion = ToBullet(direction * distance);
    const SweptReach swept(shape, start, motion, kStartContact);
    SweepCallback callback(filter, &overlap, &swept);
    btTransform end = start;
    end.setOrigin(start.getOrigin() + motion);
    world.convexSweepTest(&shape, start, end, callback, 0.0f);
    if (!callback.hitObject) return false;
    Fill(hit, callback.hitObject, callback.point, callback.normal, callback.m_closestHitFraction * distance);
    return true;
}

std::vector<PhysicsBody*> Overlapping(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                                      const QueryFilter& filter) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCallback callback(filter);
    world.contactTest(&probe, callback);
    std::sort(callback.found.begin(), callback.found.end(),
              [](const PhysicsBody* a, const PhysicsBody* b) { return a->id < b->id; });
    return callback.found;
}

}  // namespace engine
