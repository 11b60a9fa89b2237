/*
 * Casts rays and convex shapes through a Bullet world and returns the nearest hit, leaving out
 * bodies that already overlap the start. Bullet feeds candidate hits to a callback, which keeps
 * the closest and asks StartOverlap about those right at the beginning. The winner is then
 * converted from a fraction of the path to a point, normal and distance. Directions are expected
 * to have unit length, since the end point is the direction times the distance.
 */
#include "RawQueries.h"

namespace bench {

namespace {

using engine::Vec3;

constexpr float kOverlapTolerance = 1e-4f;  // m, touching the start shape counts as overlapping it
constexpr float kPointProbeRadius = 1e-4f;  // m, a ray's start is tested as a sphere this small

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

struct OverlapProbe : btCollisionWorld::ContactResultCallback {
    bool overlaps = false;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Penetrating points have negative distances, so they count along with those up to 0.1 mm
        // apart.
        if (point.getDistance() <= kOverlapTolerance) overlaps = true;
        return 0;
    }
};

// Only hits at the very start can be start overlaps (Bullet reports those at distance zero), and
// each convex body is reported once per query.
constexpr float kStartContact = 2e-3f;  // m

// Decides whether a hit is a body the query already started in. The contact test is costly, so it
// runs only for hits close to the start.
class StartOverlap {
public:
    StartOverlap(btCollisionWorld& world, const btCollisionShape& shape, const btTransform& start, float distance)
        : world_(world), nearFraction_(kStartContact / distance) {
        // Bullet takes non-const pointers here. The probe keeps the pointer, so the shape must
        // outlive this object.
        probe_.setCollisionShape(const_cast<btCollisionShape*>(&shape));
        probe_.setWorldTransform(start);
    }
    bool Test(const btCollisionObject* object, btScalar fraction) {
        if (fraction > nearFraction_) return false;
        OverlapProbe probe;
        world_.contactPairTest(&probe_, const_cast<btCollisionObject*>(object), probe);
        return probe.overlaps;
    }

private:
    btCollisionWorld& world_;
    btCollisionObject probe_;
    btScalar nearFraction_;
};

// The nearest hit on anything but `ignore` that does not overlap the start.
template <class Base>
class NearestCallback : public Base {
public:
    NearestCallback(const btCollisionObject* ignore, StartOverlap& start) : ignore_(ignore), start_(start) {}
    // Replaces Bullet's group and mask test, so filters set on bodies have no effect on these
    // queries. A null ignore excludes nothing.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return proxy->m_clientObject != ignore_; }

    const btCollisionObject* hitObject = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};

protected:
    btScalar Take(const btCollisionObject* object, btScalar fraction, const btVector3& hitPoint,
                  const btVector3& hitNormal, bool normalInWorldSpace) {
        // A rejected hit leaves the closest fraction as it was, so bodies behind a start overlap
        // can still be found. The cheap comparison comes first and spares farther hits the contact
        // test.
        if (fraction >= this->m_closestHitFraction || start_.Test(object, fraction)) return this->m_closestHitFraction;
        this->m_closestHitFraction = fraction;
        hitObject = object;
        point = hitPoint;
        // Only the rotation is applied, since a normal has no position.
        normal = normalInWorldSpace ? hitNormal : object->getWorldTransform().getBasis() * hitNormal;
        return fraction;
    }

private:
    const btCollisionObject* ignore_;
    StartOverlap& start_;
};

class RayCallback : public NearestCallback<btCollisionWorld::RayResultCallback> {
public:
    using NearestCallback::NearestCallback;
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Bullet reports no point for a ray, so zero is passed and RawCastRay works the point out
        // from the fraction.
        return Take(result.m_collisionObject, result.m_hitFraction, btVector3(0, 0, 0), result.m_hitNormalLocal,
                    normalInWorldSpace);
    }
};

class SweepCallback : public NearestCallback<btCollisionWorld::ConvexResultCallback> {
public:
    using NearestCallback::NearestCallback;
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Despite its name, m_hitPointLocal holds a world-space point for convex sweeps, so it
        // needs no conversion.
        return Take(result.m_hitCollisionObject, result.m_hitFraction, result.m_hitPointLocal,
                    result.m_hitNormalLocal, normalInWorldSpace);
    }
};

template <class Callback>
bool Report(const Callback& callback, const btVector3& point, float distance, RawHit& hit) {
    // On a miss the caller's hit is left untouched.
    if (!callback.hitObject) return false;
    hit.object = callback.hitObject;
    hit.point = FromBt(point);
    hit.normal = engine::NormalizedOrZero(FromBt(callback.normal));
    hit.distance = callback.m_closestHitFraction * distance;
    return true;
}

}  // namespace

bool RawCastRay(btCollisionWorld& world, const Vec3& origin, const Vec3& direction, float distance, RawHit& hit) {
    // A ray has no volume to test for overlap, so a tiny sphere at its origin takes its place.
    const btSphereShape point(kPointProbeRadius);
    StartOverlap start(world, point, btTransform(btQuaternion::getIdentity(), ToBt(origin)), distance);
    RayCallback callback(nullptr, start);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * distance);
    world.rayTest(from, to, callback);
    // A ray 2 m down from height 1 with fraction 0.25 gives a point at height 0.5 and a distance
    // of 0.5.
    return Report(callback, from.lerp(to, callback.m_closestHitFraction), distance, hit);
}

bool RawCastConvex(btCollisionWorld& world, const btConvexShape& shape, const btTransform& start,
                   const Vec3& direction, float distance, const btCollisionObject* ignore, RawHit& hit) {
    StartOverlap overlap(world, shape, start, distance);
    SweepCallback callback(ignore, overlap);
    // The end keeps the start's rotation, so the shape slides without turning.
    btTransform end = start;
    end.setOrigin(start.getOrigin() + ToBt(direction * distance));
    world.convexSweepTest(&shape, start, end, callback, 0.0f);
    return Report(callback, callback.point, distance, hit);
}

}  // namespace bench
