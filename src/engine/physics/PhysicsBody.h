#pragma once
// Private: one Bullet collision object and what drives it.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

class Collider;
class ContactTracker;
class Rigidbody;
class Transform;

struct Pose {
    Vec3 position{0.0f};
    Quat rotation = kIdentity;
    bool operator==(const Pose&) const = default;
};

// Where a body stands in its world's lists (BodyRegistry), so that leaving them takes no search.
struct RegistrySlots {
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t all = kNone;
    std::size_t moving = kNone;
    std::size_t statics = kNone;
    std::size_t changed = kNone;
    std::size_t fresh = kNone;
};

struct PhysicsBody {
    enum class Kind {
        Fixed,       // a collider that follows its transform: static, or riding on a rigid body above
        Rigid,       // a Rigidbody, shaped by the first collider on its object
        Controller,  // a CharacterController, moved by its own sweeps
    };

    std::uint32_t id = 0;  // creation order, so that callbacks run in a repeatable order
    Kind kind = Kind::Fixed;
    Transform* transform = nullptr;
    Collider* collider = nullptr;    // null for a Rigidbody without collider
    Rigidbody* rigidbody = nullptr;  // Rigid: its own; Fixed: the one it rides on, if any
    std::unique_ptr<btCollisionObject> object;
    std::shared_ptr<btCollisionShape> shape;
    std::shared_ptr<btConvexShape> core;  // Rigid: the shape shrunk a little, for the sink sweep

    // What the Bullet object was last built from, to notice changes.
    ColliderShape builtShape;  // scaled
    bool builtTrigger = false;
    float builtFriction = 0.0f;
    float builtMass = 0.0f;
    bool builtKinematic = false;
    bool builtGravity = true;
    bool builtFrozen = false;

    Pose lastPose;      // the transform's pose as last synced
    Pose stepFrom;      // interpolation: the pose before the last step
    Pose stepTo;        // interpolation: the pose after it
    Pose shownPose;     // interpolation: what was written for the frame
    Pose shownLocal;    // the same, against its parent
    bool showing = false;
    bool scriptPosePending = false;  // game code changed the shown pose; the next step takes it
    RegistrySlots slots;
    ContactTracker* contacts = nullptr;  // the world's, told about this body's manifolds
    Vec3 velocityBeforeStep{0.0f};
    Vec3 pendingAngularAcceleration{0.0f};

    btRigidBody* rigid() const { return kind == Kind::Rigid ? static_cast<btRigidBody*>(object.get()) : nullptr; }
    bool IsDynamic() const { return kind == Kind::Rigid && !builtKinematic; }
    bool IsTrigger() const { return builtTrigger; }
    bool MovesOrRides() const { return kind != Kind::Fixed || rigidbody != nullptr; }
    int layer() const;
};

}  // namespace engine
