#pragma once
// The base of every joint: it ties the Rigidbody on its own object to `connectedBody` at
// `anchor`. The joint's frame is taken from the two bodies' poses the first time both are in the
// world, so the limits are measured from that pose (a skeleton's rest pose, for a ragdoll). A
// joint lives while both bodies do; it is rebuilt when either body is, and disappears with either.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

template <class T>
class FieldList;
class PhysicsWorld;

// What a joint lets its bodies do, in degrees.
struct JointLimits {
    enum class Kind { ConeTwist, Hinge };
    Kind kind = Kind::ConeTwist;
    float swing1 = 0.0f;  // cone twist: swing about the frame's second axis
    float swing2 = 0.0f;  // cone twist: swing about the frame's third axis
    float twist = 0.0f;   // cone twist: turn about `axis`
    float lower = 0.0f;   // hinge: least angle about `axis`
    float upper = 0.0f;   // hinge: greatest angle about `axis`

    static JointLimits ConeTwist(float swing1, float swing2, float twist) {
        return {Kind::ConeTwist, swing1, swing2, twist, 0.0f, 0.0f};
    }
    static JointLimits Hinge(float lower, float upper) { return {Kind::Hinge, 0.0f, 0.0f, 0.0f, lower, upper}; }
};

class Joint : public Component {
public:
    ~Joint() override;

    Ref<Rigidbody> connectedBody;
    Vec3 anchor{0.0f};              // m, in the own object's space
    Vec3 axis{1.0f, 0.0f, 0.0f};    // own object's space: the twist axis, or the hinge axis

    virtual JointLimits limits() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    template <class T>
    static void DescribeJoint(FieldList<T>& fields) {
        fields.field("connectedBody", &Joint::connectedBody).field("anchor", &Joint::anchor).field("axis", &Joint::axis);
    }

private:
    friend class JointSet;
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    // The joint's frame in each body's own space, fixed when it is first built.
    bool framed_ = false;
    Vec3 ownPosition_{0.0f};
    Quat ownRotation_ = kIdentity;
    Vec3 connectedPosition_{0.0f};
    Quat connectedRotation_ = kIdentity;
};

}  // namespace engine
