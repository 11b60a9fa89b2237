#include "engine/physics/FlushSeams.h"

#include <cmath>


namespace engine {

namespace {

// A contact this close to a second face of the box lies on their shared edge; it covers the
// rounding of the box's corners by its margin.
constexpr btScalar kEdgeReach = 0.015f;  // m
// How far beyond a face, and below the others, a covering box must reach: a ledge lower than
// this counts as flush.
constexpr btScalar kCoverProbe = 0.002f;  // m

thread_local btCollisionWorld* current = nullptr;

bool IsSeamBox(const btCollisionObject* object) {
    return object->getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
           (object->getCollisionFlags() & btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

int AxisOf(const btVector3& face) { return face.x() != 0.0f ? 0 : (face.y() != 0.0f ? 1 : 2); }

bool Contains(const btCollisionObject& box, const btVector3& point) {
    const btVector3 local = box.getWorldTransform().invXform(point);
    const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
    return std::abs(local.x()) < half.x() && std::abs(local.y()) < half.y() && std::abs(local.z()) < half.z();
}

// Whether a static box other than `self` holds `point`.
class CoverTest : public btBroadphaseAabbCallback {
public:
    CoverTest(const btCollisionObject& self, const btVector3& point) : self_(self), point_(point) {}
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object != &self_ && IsSeamBox(object) && Contains(*object, point_)) covered = true;
        return !covered;
    }
    bool covered = false;

private:
    const btCollisionObject& self_;
    btVector3 point_;
};

bool Covered(const btCollisionObject& box, const btVector3& point) {
    CoverTest test(box, point);
    const btVector3 reach(1e-4f, 1e-4f, 1e-4f);
    current->getBroadphase()->aabbTest(point - reach, point + reach, test);
    return test.covered;
}

bool OnContactAdded(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
    if (!current) return false;
    // Bullet's normal points from b to a; turn it to point out of the box.
    const bool boxIsB = IsSeamBox(b->getCollisionObject());
    if (!boxIsB && !IsSeamBox(a->getCollisionObject())) return false;
    const btCollisionObjectWrapper& boxSide = boxIsB ? *b : *a;
    const btCollisionObject& box = *boxSide.getCollisionObject();
    const btTransform& pose = boxSide.getWorldTransform();
    const btVector3 half = static_cast<const btBoxShape*>(box.getCollisionShape())->getHalfExtentsWithMargin();
    const btVector3 onBox = boxIsB ? contact.m_positionWorldOnB : contact.m_positionWorldOnA;
    const btVector3 onOther = boxIsB ? contact.m_positionWorldOnA : contact.m_positionWorldOnB;
    const btVector3 local = pose.invXform(onBox);

    btVector3 faces[3];
    int near = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (half[axis] - std::abs(local[axis]) >= kEdgeReach) continue;
        faces[near].setZero();
        faces[near][axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
        ++near;
    }
    if (near < 2) return false;
    int open = -1;
    for (int f = 0; f < near; ++f) {
        // Just beyond the face, on the edge's far side of the other faces.
        btVector3 probe = local;
        for (int g = 0; g < near; ++g) {
            const int axis = AxisOf(faces[g]);
            probe[axis] = faces[g][axis] * (half[axis] + (g == f ? kCoverProbe : -kCoverProbe));
        }
        if (Covered(box, pose * probe)) continue;
        if (open >= 0) return false;  // a real edge of the level
        open = f;
    }
    if (open < 0) return false;

    const btVector3 normal = pose.getBasis() * faces[open];
    const int axis = AxisOf(faces[open]);
    const btScalar distance = faces[open][axis] * pose.invXform(onOther)[axis] - half[axis];
    const btVector3 surface = onOther - normal * distance;
    contact.m_normalWorldOnB = boxIsB ? normal : -normal;
    contact.m_distance1 = distance;
    if (boxIsB) {
        contact.m_positionWorldOnB = surface;
        contact.m_localPointB = pose.invXform(surface);
    } else {
        contact.m_positionWorldOnA = surface;
        contact.m_localPointA = pose.invXform(surface);
    }
    return true;
}

}  // namespace

SeamScope::SeamScope(btCollisionWorld& world) : outer_(current) {
    gContactAddedCallback = OnContactAdded;
    current = &world;
}

SeamScope::~SeamScope() { current = outer_; }

void MarkSeamBox(btCollisionObject& object) {
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

}  // namespace engine
