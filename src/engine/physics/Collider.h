#pragma once
// The base of every collider. A collider takes its object's layer; it is static unless a
// Rigidbody sits on its object or above it. Fields may change at any time: the world picks the
// change up before its next step (on a static collider, when it moves, and otherwise within a few
// steps: a level's static colliders are looked at in turn, not all in every step).
#include "engine/core/Component.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/ColliderShape.h"

namespace engine {

template <class T>
class FieldList;
class PhysicsWorld;
class Rigidbody;
struct PhysicsBody;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger = false;  // overlaps are reported, nothing is pushed
    float friction = 0.6f;   // Coulomb coefficient, 0 = ice

    // The shape in local space, before scale.
    virtual ColliderShape shape() const = 0;
    // World-space box around the collider; empty while it is disabled or inactive.
    Aabb bounds() const;
    // The Rigidbody on this object or the nearest one above it.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The fields every collider shares, for the Describe of each shape.
    template <class T>
    static void DescribeCollider(FieldList<T>& fields) {
        fields.field("isTrigger", &Collider::isTrigger).field("friction", &Collider::friction);
    }

    // The world this collider is in; null while it is out of it.
    PhysicsWorld* world() const { return world_; }

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
};

}  // namespace engine
