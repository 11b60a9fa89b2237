/*
 * Connects a rigid body component to its Bullet body. Enabling attaches it to the PhysicsWorld
 * service, and disabling or destroying it detaches it. Velocity setters keep a copy in the
 * component and also write to Bullet when the body is dynamic; getters pick between the two
 * through Pending. Forces and torques have no such copy, so without a dynamic body they are lost.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/content/FieldList.h"
#include "engine/core/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Bullet moves nothing kinematic or frozen in; forces on those are dropped, as impulses are.
btRigidBody* Pushable(PhysicsBody* body) {
    btRigidBody* rigid = body ? body->rigid() : nullptr;
    return rigid && body->IsDynamic() ? rigid : nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() {
    // PhysicsBody keeps a pointer to its rigidbody, which would dangle if the component died while
    // still attached.
    if (world_) world_->Detach(*this);
}

void Rigidbody::Describe(FieldList<Rigidbody>& fields) {
    fields.field("mass", &Rigidbody::mass)
        .positive()
        .field("drag", &Rigidbody::drag)
        .field("angularDrag", &Rigidbody::angularDrag)
        .field("useGravity", &Rigidbody::useGravity)
        .field("isKinematic", &Rigidbody::isKinematic)
        .field("freezeRotation", &Rigidbody::freezeRotation)
        .field("interpolate", &Rigidbody::interpolate);
}

void Rigidbody::OnEnable() { engine().Service<PhysicsWorld>().Attach(*this); }

void Rigidbody::OnDisable() {
    if (world_) world_->Detach(*this);
}

namespace {
// Out of the world, or turned dynamic since the last step: the velocity it was given waits here.
bool Pending(const PhysicsBody* body, bool isKinematic) { return !body || (body->builtKinematic && !isKinematic); }
}  // namespace

Vec3 Rigidbody::velocity() const {
    // Pending is true for a null body_, so the Bullet branch always has a body to read. A body
    // that stays kinematic reports Bullet's velocity, not the last one set.
    return Pending(body_, isKinematic) ? velocity_ : FromBullet(body_->rigid()->getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& velocity) {
    velocity_ = velocity;
    if (btRigidBody* rigid = Pushable(body_)) {
        rigid->setLinearVelocity(ToBullet(velocity));
        // Bullet does not integrate a sleeping body, so a new velocity alone would not move it.
        rigid->activate(true);
    }
}

Vec3 Rigidbody::angularVelocity() const {
    return Pending(body_, isKinematic) ? angularVelocity_ : FromBullet(body_->rigid()->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vec3& angularVelocity) {
    // Zeroed before it is stored, so neither the copy nor Bullet holds a spin while rotation is
    // frozen.
    angularVelocity_ = freezeRotation ? Vec3(0.0f) : angularVelocity;
    if (btRigidBody* rigid = Pushable(body_)) {
        rigid->setAngularVelocity(ToBullet(angularVelocity_));
        rigid->activate(true);
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    btRigidBody* rigid = Pushable(body_);
    if (!rigid) return;
    rigid->activate(true);
    const float massOfBody = 1.0f / rigid->getInvMass();
    switch (mode) {
        case ForceMode::Force:
            rigid->applyCentralForce(ToBullet(force));
            break;
        case ForceMode::Acceleration:
            // Bullet multiplies forces by the inverse mass, which this cancels: at 4 kg, 3 m/s²
            // becomes 12 N and gives 3 m/s² again.
            rigid->applyCentralForce(ToBullet(force * massOfBody));
            break;
        case ForceMode::Impulse:
            rigid->applyCentralImpulse(ToBullet(force));
            break;
        case ForceMode::VelocityChange:
            rigid->setLinearVelocity(rigid->getLinearVelocity() + ToBullet(force));
            break;
    }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    btRigidBody* rigid = Pushable(body_);
    if (!rigid || freezeRotation) return;
    rigid->activate(true);
    switch (mode) {
        case ForceMode::Force:
            rigid->applyTorque(ToBullet(torque));
            break;
        case ForceMode::Acceleration:
            // Kept on the body because Bullet takes torques, not angular accelerations. Calls add
            // up: 2 then 3 rad/s² about one axis leave 5.
            body_->pendingAngularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            rigid->applyTorqueImpulse(ToBullet(torque));
            break;
        case ForceMode::VelocityChange:
            rigid->setAngularVelocity(rigid->getAngularVelocity() + ToBullet(torque));
            break;
    }
}

bool Rigidbody::IsSleeping() const {
    // False, not true, for a detached or kinematic body.
    return body_ && body_->IsDynamic() && !body_->rigid()->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rigid = Pushable(body_)) rigid->activate(true);
}

}  // namespace engine
