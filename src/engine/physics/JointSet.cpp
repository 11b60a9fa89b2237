/*
 * Owns the Bullet constraints behind the joints. Add only records a joint; Prepare builds its
 * constraint once both bodies exist, and Release drops the constraints of a body while keeping
 * their entries, so a later Prepare can rebuild them. In an entry, the constraint and both body
 * pointers are set together and cleared together.
 */
#include "engine/physics/JointSet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// A rotation whose first axis is `axis`.
Quat FrameAlong(const Vec3& axis) {
    const float length = glm::length(axis);
    const Vec3 x = length > 1e-6f ? axis / length : kRight;
    // The helper must not run along the axis, or the cross product would shrink to nothing and
    // could not be normalized; a steep axis therefore takes forward instead of up.
    const Vec3 helper = std::abs(x.y) < 0.9f ? kUp : kForward;
    const Vec3 z = glm::normalize(glm::cross(x, helper));
    const Vec3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

// Bullet turns a hinge about its frame's third axis.
Quat HingeFrameAlong(const Vec3& axis) {
    const glm::mat3 along = glm::mat3_cast(FrameAlong(axis));
    // Shifting the columns in a cycle puts the joint's axis third and keeps the frame
    // right-handed; swapping just two would mirror it, and a mirrored matrix is no rotation.
    return glm::quat_cast(glm::mat3(along[1], along[2], along[0]));
}

// Bullet places a body's frame at its collider's centre.
btTransform InBodyFrame(const PhysicsBody& body, const Vec3& position, const Quat& rotation) {
    return ToBullet(position - body.builtShape.center, rotation);
}

}  // namespace

JointSet::~JointSet() {
    for (Entry& entry : entries_) {
        TakeOut(entry);
        // Joints can outlive the set, and a null world keeps their destructor from detaching from
        // it.
        entry.joint->world_ = nullptr;
    }
}

void JointSet::Add(Joint& joint) { entries_.push_back({&joint, nullptr, nullptr, nullptr}); }

void JointSet::Remove(Joint& joint) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.joint == &joint; });
    if (found == entries_.end()) return;
    TakeOut(*found);
    entries_.erase(found);
}

void JointSet::Release(const PhysicsBody& body) {
    for (Entry& entry : entries_) {
        if (entry.own == &body || entry.connected == &body) TakeOut(entry);
    }
}

void JointSet::Prepare() {
    for (Entry& entry : entries_) {
        if (!entry.constraint) {
            Rigidbody* own = entry.joint->gameObject().GetComponent<Rigidbody>();
            Rigidbody* connected = entry.joint->connectedBody.get();
            PhysicsBody* ownBody = own ? own->body_ : nullptr;
            PhysicsBody* connectedBody = connected ? connected->body_ : nullptr;
            // The entry stays without a constraint and is tried again at the next Prepare.
            if (!ownBody || !connectedBody || ownBody == connectedBody) continue;
            Build(entry, *ownBody, *connectedBody);
        }
        // Set on each Prepare, since a body may have changed between dynamic and not; with neither
        // side dynamic there is nothing for the joint to move.
        entry.constraint->setEnabled(entry.own->IsDynamic() || entry.connected->IsDynamic());
    }
}

void JointSet::Build(Entry& entry, PhysicsBody& own, PhysicsBody& connected) {
    Joint& joint = *entry.joint;
    const JointLimits limits = joint.limits();
    // Done once per joint: a rebuild after the bodies have moved reuses the stored frames, so the
    // limits keep their first zero pose.
    if (!joint.framed_) {
        const Transform& a = *own.transform;
        const Transform& b = *connected.transform;
        const Quat local = limits.kind == JointLimits::Kind::Hinge ? HingeFrameAlong(joint.axis) : FrameAlong(joint.axis);
        const Vec3 pivot = a.TransformPoint(joint.anchor);
        // Only the rotation is undone, not the scale, so the offset stays in metres.
        joint.ownPosition_ = glm::inverse(a.rotation()) * (pivot - a.position());
        joint.ownRotation_ = local;
        joint.connectedPosition_ = glm::inverse(b.rotation()) * (pivot - b.position());
        // Makes both frames coincide in the world at this moment: with the own body turned 90
        // degrees about y and the connected one 30, the stored rotation is 60 degrees about y
        // times `local`.
        joint.connectedRotation_ = glm::inverse(b.rotation()) * a.rotation() * local;
        joint.framed_ = true;
    }
    const btTransform inOwn = InBodyFrame(own, joint.ownPosition_, joint.ownRotation_);
    const btTransform inConnected = InBodyFrame(connected, joint.connectedPosition_, joint.connectedRotation_);
    btRigidBody& a = *own.rigid();
    btRigidBody& b = *connected.rigid();
    if (limits.kind == JointLimits::Kind::Hinge) {
        auto hinge = std::make_unique<btHingeConstraint>(a, b, inOwn, inConnected);
        hinge->setLimit(glm::radians(limits.lower), glm::radians(limits.upper));
        entry.constraint = std::move(hinge);
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(a, b, inOwn, inConnected);
        cone->setLimit(glm::radians(limits.swing1), glm::radians(limits.swing2), glm::radians(limits.twist));
        entry.constraint = std::move(cone);
    }
    entry.own = &own;
    entry.connected = &connected;
    // The two bodies of a joint overlap at it; they never push each other.
    world_.addConstraint(entry.constraint.get(), true);
}

void JointSet::TakeOut(Entry& entry) {
    // The world holds a plain pointer to the constraint, so it has to let go before the constraint
    // is destroyed.
    if (entry.constraint) world_.removeConstraint(entry.constraint.get());
    entry.constraint.reset();
    entry.own = entry.connected = nullptr;
}

}  // namespace engine
