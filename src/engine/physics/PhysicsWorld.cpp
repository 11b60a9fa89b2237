/*
 * Keeps a Bullet world and the engine's components in step. Attach and Detach create, reshape or
 * drop a PhysicsBody as components come and go. Each fixed step copies changed fields and poses
 * into Bullet, prepares joints, simulates, writes poses back to the transforms and only then runs
 * contact callbacks. Between steps interpolated poses may be shown, and BeginFrame must put the
 * step poses back before the next step reads the transforms. Change detection rests on the built
 * fields and lastPose, so code that alters a Bullet object must keep them current.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BodyRegistry.h"
#include "engine/physics/BulletWorld.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/FlushSeams.h"
#include "engine/physics/Joint.h"
#include "engine/physics/JointSet.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Queries.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeCache.h"
#include "engine/physics/SweepShape.h"

namespace engine {

namespace {

// Contact points closer than this count as touching.
constexpr float kTouchDistance = 0.01f;  // m
// Bullet's defaults put bodies to sleep while they still visibly creep.
constexpr float kSleepLinearSpeed = 0.05f;   // m/s
constexpr float kSleepAngularSpeed = 0.05f;  // rad/s
// Static colliders looked at in turn each step for a changed field; a moved one is seen at once.
constexpr std::size_t kStaticFieldChecksPerStep = 64;

Pose ReadPose(const Transform& transform) { return {transform.position(), transform.rotation()}; }

// Counts ancestors: a root gives 0, its grandchild 2. WriteBack sorts by this.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.parent(); t; t = t->parent()) ++depth;
    return depth;
}

bool ValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

// One side of a contact or trigger event, kept by reference so that a callback that destroys or
// disables something cannot leave a dangling pointer behind.
struct EventSide {
    Ref<Collider> collider;
    Ref<GameObject> rider;  // the Rigidbody's object when the collider rides on one further up
    Ref<Rigidbody> rigidbody;
    Vec3 velocity{0.0f};
};

// For Collision and TriggerEnter, `first` is the body with the lower id. Only Collision events
// carry contacts.
struct ContactEvent {
    enum class Type { Collision, TriggerEnter, TriggerExit };
    Type type = Type::Collision;
    EventSide first;
    EventSide second;
    std::vector<ContactPoint> contacts;  // normals from second towards first
};

// Takes the speed from before the step, since by the time events are collected the solver has
// already changed the current one. A body with a rigidbody must also have a collider here, as
// their objects are compared.
EventSide SideOf(const PhysicsBody& body) {
    EventSide side{body.collider, nullptr, body.rigidbody, body.velocityBeforeStep};
    if (body.rigidbody && &body.rigidbody->gameObject() != &body.collider->gameObject()) {
        side.rider = &body.rigidbody->gameObject();
    }
    return side;
}

template <class Call>
void Tell(GameObject& object, Call call) {
    if (!object.activeInHierarchy()) return;
    // A callback may add components; only those present now are told.
    const std::size_t count = object.components().size();
    // The list's size is read again each round because a callback may also remove components.
    for (std::size_t i = 0; i < count && i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (component.isActiveAndEnabled()) call(component);
    }
}

// Tells the collider's own object first, then the Rigidbody's object if that is a different one.
// The rider is tested only after the first round, whose callbacks may have destroyed it.
template <class Call>
void TellSide(const EventSide& side, Call call) {
    Tell(side.collider->gameObject(), call);
    if (side.rider) Tell(*side.rider, call);
}

// Describes the contact as `self` sees it: the collider and rigidbody are the other side's. With
// self moving at 2 along x and the other at -3, relativeVelocity is -5 along x.
Collision CollisionFor(const EventSide& self, const EventSide& other, const std::vector<ContactPoint>& contacts,
                       bool flip) {
    Collision collision;
    collision.collider = other.collider.get();
    collision.gameObject = &collision.collider->gameObject();
    collision.transform = &collision.collider->transform();
    collision.rigidbody = other.rigidbody.get();
    collision.relativeVelocity = other.velocity - self.velocity;
    for (ContactPoint contact : contacts) {
        // Stored normals point towards `first`; turning them for `second` makes the normal point
        // towards the receiver on both sides.
        if (flip) contact.normal = -contact.normal;
        contact.thisCollider = self.collider.get();
        contact.otherCollider = other.collider.get();
        collision.contacts.push_back(contact);
    }
    return collision;
}

}  // namespace

class PhysicsWorld::Impl {
public:
    BulletWorld bullet;
    ShapeCache shapes;
    ContactTracker contacts;
    BodyRegistry bodies;
    // Built from the world inside `bullet`, so it must stay declared after it; members are
    // destroyed in reverse order, so the joints also go before that world.
    JointSet joints{bullet.world()};
    // Counts up and never takes an id back, so a lower id means an earlier body, which event order
    // relies on.
    std::uint32_t nextId = 1;
    Vec3 gravity{0.0f};

    PhysicsBody& Create(PhysicsBody::Kind kind, Transform& transform, Collider* collider, Rigidbody* rigidbody);
    void Remove(PhysicsBody& body);
    void Build(PhysicsBody& body);
    void Reinsert(PhysicsBody& body);
    void Place(PhysicsBody& body, const Pose& pose);
    Pose PoseOf(const PhysicsBody& body) const;
    // The colliders in `root`'s tree ride on the rigid body nearest above them.
    void RefreshRiders(Transform& root);

    void Sync(float dt);
    // Bodies made since the last step go where their transforms are now, so a query in the
    // first fixed step already sees the level.
    void PlaceNewBodies();
    void WriteBack();
    std::vector<ContactEvent> CollectEvents();
    // ShowInterpolated and RestoreStepPoses work as a pair: the first writes in-between poses to
    // the transforms and marks the bodies as showing, the second undoes that for marked bodies.
    // The Bullet objects are not touched by either.
    void ShowInterpolated(float fraction);
    void RestoreStepPoses();

private:
    void SyncBody(PhysicsBody& body, float dt);
    bool NeedsRebuild(const PhysicsBody& body, const ColliderShape& shape) const;
    void ApplyRigidSettings(PhysicsBody& body);
};

namespace {

// Without a collider this is the same default shape each time, so a shapeless Rigidbody does not
// look changed on every step.
ColliderShape ScaledShapeOf(const PhysicsBody& body) {
    return body.collider ? body.collider->shape().Scaled(body.transform->lossyScale()) : ColliderShape{};
}

bool IsController(const Collider* collider) { return dynamic_cast<const CharacterController*>(collider); }

}  // namespace

// Does not set the components' body_ pointers; the caller links them to the returned body.
PhysicsBody& PhysicsWorld::Impl::Create(PhysicsBody::Kind kind, Transform& transform, Collider* collider,
                                        Rigidbody* rigidbody) {
    auto body = std::make_unique<PhysicsBody>();
    body->id = nextId++;
    body->kind = kind;
    body->transform = &transform;
    body->collider = collider;
    body->rigidbody = rigidbody;
    // Must be read before Build, because Reinsert places the Bullet object at lastPose.
    body->lastPose = body->stepFrom = body->stepTo = ReadPose(transform);
    body->contacts = &contacts;
    PhysicsBody& created = bodies.Add(std::move(body));
    Build(created);
    return created;
}

// Constraints refer to the Bullet object, so they come out first, and the registry lets go last
// because the steps before it still read the body. Clearing the components' body_ pointers is left
// to the caller.
void PhysicsWorld::Impl::Remove(PhysicsBody& body) {
    joints.Release(body);
    contacts.Forget(body);
    if (btRigidBody* rigid = body.rigid()) {
        bullet.world().removeRigidBody(rigid);
    } else {
        bullet.world().removeCollisionObject(body.object.get());
    }
    bodies.Remove(body);
}

// (Re)creates the Bullet object from the components' current fields.
void PhysicsWorld::Impl::Build(PhysicsBody& body) {
    // On a rebuild the old object leaves the world before it is replaced, and for a rigid body its
    // constraints leave before it.
    if (body.object) {
        if (body.rigid()) {
            joints.Release(body);
            bullet.world().removeRigidBody(body.rigid());
        } else {
            bullet.world().removeCollisionObject(body.object.get());
        }
    }
    body.builtShape = ScaledShapeOf(body);
    body.shape = body.collider ? shapes.Get(body.builtShape) : shapes.Empty();
    body.core = body.collider && body.kind == PhysicsBody::Kind::Rigid ? shapes.Core(body.builtShape) : nullptr;
    if (body.kind == PhysicsBody::Kind::Rigid) {
        // A rebuild carries over the speed of the old Bullet body, so a change of shape does not
        // stop it. The first build starts from the values kept in the component.
        const Vec3 velocity = body.rigid() ? FromBullet(body.rigid()->getLinearVelocity()) : body.rigidbody->velocity_;
        const Vec3 spin =
            body.rigid() ? FromBullet(body.rigid()->getAngularVelocity()) : body.rigidbody->angularVelocity_;
        // The mass of 1 is only a placeholder; ApplyRigidSettings sets the real one during
        // Reinsert. There is no motion state, so poses go in and out through the world transform.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, body.shape.get());
        body.object = std::make_unique<btRigidBody>(info);
        body.rigid()->setLinearVelocity(ToBullet(velocity));
        body.rigid()->setAngularVelocity(ToBullet(spin));
        body.rigid()->setSleepingThresholds(kSleepLinearSpeed, kSleepAngularSpeed);
    } else {
        body.object = std::make_unique<btCollisionObject>();
        body.object->setCollisionShape(body.shape.get());
    }
    body.object->setUserPointer(&body);
    body.object->setRestitution(0.0f);
    Reinsert(body);
}

// Copies the Rigidbody's fields into Bullet and records them as built, which is how SyncBody later
// notices a change. The body must already have its shape and its place, since inertia is worked
// out from both.
void PhysicsWorld::Impl::ApplyRigidSettings(PhysicsBody& body) {
    btRigidBody& rigid = *body.rigid();
    Rigidbody& settings = *body.rigidbody;
    // Read before the recorded value is overwritten below; it tells a body that has just stopped
    // being kinematic from one that was dynamic all along.
    const bool wasKinematic = body.builtKinematic;
    body.builtMass = settings.mass;
    body.builtKinematic = settings.isKinematic;
    body.builtGravity = settings.useGravity;
    body.builtFrozen = settings.freezeRotation;
    // Taken before setMassProps, which marks a body of zero mass as static in Bullet. Writing
    // these flags back afterwards drops that mark, leaving the body kinematic only.
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (settings.isKinematic) {
        rigid.setMassProps(0.0f, btVector3(0, 0, 0));
        rigid.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet would otherwise let the body fall asleep while its transform still drives it.
        rigid.setActivationState(DISABLE_DEACTIVATION);
        // A kinematic body is moved by its transform; it keeps no speed of its own for later.
        rigid.setLinearVelocity(btVector3(0, 0, 0));
        rigid.setAngularVelocity(btVector3(0, 0, 0));
        settings.velocity_ = settings.angularVelocity_ = Vec3(0.0f);
    } else {
        // Bullet takes a mass of zero to mean immovable, so zero or negative values are raised to
        // 0.0001 to keep the body dynamic.
        const float mass = std::max(settings.mass, 1e-4f);
        btVector3 inertia(0, 0, 0);
        body.shape->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.setCollisionFlags(flags);
        // Forced, because plain setActivationState does not leave DISABLE_DEACTIVATION, the state
        // a kinematic body was given.
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.0f);
        // Set while it was still kinematic, for when it moves by itself.
        if (wasKinematic) {
            rigid.setLinearVelocity(ToBullet(settings.velocity_));
            rigid.setAngularVelocity(ToBullet(settings.angularVelocity_));
        }
    }
    // Without this flag Bullet overwrites the body's gravity with the world's when the body is
    // added, and useGravity would have no effect.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Comes after setMassProps, because Bullet turns the acceleration into a force using the mass
    // set at that moment.
    rigid.setGravity(settings.useGravity && !settings.isKinematic ? ToBullet(gravity) : btVector3(0, 0, 0));
    rigid.setAngularFactor(settings.freezeRotation ? 0.0f : 1.0f);
    // A zero angular factor only keeps new torques from turning the body; spin it already has must
    // be cleared separately.
    if (settings.freezeRotation) rigid.setAngularVelocity(btVector3(0, 0, 0));
    rigid.setDamping(0.0f, 0.0f);
    // Brings the world-space inertia in line with the new mass and the current rotation.
    rigid.updateInertiaTensor();
}

// Puts the body back into Bullet with flags matching its kind; drops its cached pairs.
void PhysicsWorld::Impl::Reinsert(PhysicsBody& body) {
    btCollisionObject& object = *body.object;
    // The broadphase handle exists only while the object is in the world. After Build it is null,
    // so nothing is taken out twice.
    if (object.getBroadphaseHandle()) {
        if (body.rigid()) {
            bullet.world().removeRigidBody(body.rigid());
        } else {
            bullet.world().removeCollisionObject(&object);
        }
    }
    body.builtTrigger = body.collider && body.collider->isTrigger;
    body.builtFriction = body.collider ? body.collider->friction : 0.0f;
    object.setFriction(body.builtFriction);
    // Clears what an earlier kind or trigger state left behind; a static collider that begins to
    // ride on a Rigidbody must not stay marked static.
    int flags = object.getCollisionFlags() & ~(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                               btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                                               btCollisionObject::CF_STATIC_OBJECT |
                                               btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet still finds a trigger's contacts, which CollectEvents needs, but does not push the
    // bodies apart.
    if (body.builtTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    object.setWorldTransform(ToBullet(Vec3(0.0f), kIdentity));
    Place(body, body.lastPose);
    // Bullet works out a kinematic rigid body's speed from the gap between these two transforms,
    // so an old value would pass for a sudden move.
    object.setInterpolationWorldTransform(object.getWorldTransform());
    if (body.kind == PhysicsBody::Kind::Rigid) {
        ApplyRigidSettings(body);
        // Full filters let Bullet's own groups exclude nothing; ignored layer pairs are kept in
        // BulletWorld instead. The settings are applied first so that the body enters with its
        // final mass and flags.
        bullet.world().addRigidBody(body.rigid(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        return;
    }
    // Riders and controllers are moved from outside the solver, so they are kinematic and kept
    // awake. The remaining colliders are static and start out asleep.
    if (body.MovesOrRides()) {
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        object.setActivationState(DISABLE_DEACTIVATION);
    } else {
        object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        object.setActivationState(ISLAND_SLEEPING);
        if (!body.builtTrigger) MarkSeamBox(object);
    }
    bullet.world().addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
}

// The Bullet frame sits at the collider's centre; a controller's capsule stays upright.
void PhysicsWorld::Impl::Place(PhysicsBody& body, const Pose& pose) {
    // The offset turns with the pose: at position (0,1,0) without rotation, a centre of (0,0.5,0)
    // puts the frame at (0,1.5,0). A controller's offset turns too, though its capsule does not.
    const Vec3 center = pose.position + pose.rotation * body.builtShape.center;
    const Quat rotation = body.kind == PhysicsBody::Kind::Controller ? kIdentity : pose.rotation;
    body.object->setWorldTransform(ToBullet(center, rotation));
    // An object outside the world has no bounds to update; adding it will compute them.
    if (body.object->getBroadphaseHandle()) bullet.world().updateSingleAabb(body.object.get());
}

// Undoes Place by subtracting the turned centre offset. With a centre of (0,0.5,0), a body turned
// 180 degrees about z whose frame is at (0,1,0) has its transform at (0,1.5,0). This holds only
// where the frame carries the transform's rotation, so not for controllers.
Pose PhysicsWorld::Impl::PoseOf(const PhysicsBody& body) const {
    const btTransform& frame = body.object->getWorldTransform();
    const Quat rotation = FromBullet(frame.getRotation());
    return {FromBullet(frame.getOrigin()) - rotation * body.builtShape.center, rotation};
}

void PhysicsWorld::Impl::RefreshRiders(Transform& root) {
    for (Transform* part : root.Descendants()) {
        for (Collider* collider : part->gameObject().GetComponents<Collider>()) {
            PhysicsBody* body = collider->body_;
            if (!body || body->kind != PhysicsBody::Kind::Fixed) continue;
            Rigidbody* above = collider->attachedRigidbody();
            // A Rigidbody without a body is not attached, or is just being detached, so nothing
            // can ride on it.
            if (above && !above->body_) above = nullptr;
            // Skipping unchanged riders matters because Reinsert drops their cached pairs.
            if (above == body->rigidbody) continue;
            body->rigidbody = above;
            // Riding or not decides both which registry list the body belongs to and whether
            // Bullet holds it as kinematic or static, so both are redone.
            bodies.Reclassify(*body);
            Reinsert(*body);
        }
    }
}

// True for a new shape or a switch of isKinematic. Callers compare the shape again to tell them
// apart, since only a new shape needs a new Bullet object.
bool PhysicsWorld::Impl::NeedsRebuild(const PhysicsBody& body, const ColliderShape& shape) const {
    if (!(shape == body.builtShape)) return true;
    return body.kind == PhysicsBody::Kind::Rigid && body.rigidbody->isKinematic != body.builtKinematic;
}

void PhysicsWorld::Impl::PlaceNewBodies() {
    bodies.TakeFresh([this](PhysicsBody& body) {
        const ColliderShape shape = ScaledShapeOf(body);
        // Only a changed shape is handled here; a changed isKinematic waits for SyncBody.
        if (NeedsRebuild(body, shape) && !(shape == body.builtShape)) Build(body);
        const Pose now = ReadPose(*body.transform);
        Place(body, now);
        if (btRigidBody* rigid = body.rigid()) rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
        // Bringing lastPose up to date keeps the next Sync from taking this placement for a move,
        // which would give the body a speed.
        body.lastPose = body.stepFrom = body.stepTo = now;
    });
}

void PhysicsWorld::Impl::Sync(float dt) {
    // Everything new is either moving or a changed static, so the walks below see it.
    bodies.TakeFresh([](PhysicsBody&) {});
    for (PhysicsBody* body : bodies.moving()) SyncBody(*body, dt);
    // Statics are not all visited in each step: those marked as changed are, plus a share of the
    // rest. With 200 statics at 64 a step, a changed friction can take four steps to be noticed.
    bodies.TakeChangedStatics(kStaticFieldChecksPerStep, [this, dt](PhysicsBody& body) { SyncBody(body, dt); });
}

// Brings the fields up to date first and the pose second, because a rebuild places the object at
// the old lastPose and the move is then applied on top of it.
void PhysicsWorld::Impl::SyncBody(PhysicsBody& body, float dt) {
    const ColliderShape shape = ScaledShapeOf(body);
    if (NeedsRebuild(body, shape)) {
        if (shape == body.builtShape) {
            // Only isKinematic differs, so the same Bullet object can go back in with new flags
            // and mass.
            Reinsert(body);
        } else {
            Build(body);
        }
    } else if (body.collider &&
               (body.collider->isTrigger != body.builtTrigger || body.collider->friction != body.builtFriction)) {
        Reinsert(body);
    }
    // Fetched only now, because Build above may have replaced the object.
    btRigidBody* rigid = body.rigid();
    if (rigid) {
        const Rigidbody& settings = *body.rigidbody;
        // After a Reinsert or Build these already match, so the settings are not applied twice.
        if (settings.mass != body.builtMass || settings.useGravity != body.builtGravity ||
            settings.freezeRotation != body.builtFrozen) {
            ApplyRigidSettings(body);
        }
    }
    const Pose now = ReadPose(*body.transform);
    // The comparison is exact, so lastPose must hold what the transform really returns. A pending
    // script pose counts as a move even if the two are equal.
    const bool moved = body.scriptPosePending || !(now == body.lastPose);
    body.scriptPosePending = false;
    body.stepFrom = now;
    if (body.IsDynamic()) {
        if (moved) {
            Place(body, now);
            rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
            // A sleeping body moved by game code must wake, or it would hang where it was put.
            rigid->activate(true);
        }
        // The angular factor is 0 when rotation is frozen, which cancels the push. Otherwise 10
        // rad/s² over a step of 0.02 s adds 0.2 rad/s.
        const Vec3 spin = body.pendingAngularAcceleration * dt * rigid->getAngularFactor().x();
        if (spin != Vec3(0.0f)) {
            rigid->setAngularVelocity(rigid->getAngularVelocity() + ToBullet(spin));
            rigid->activate(true);
        }
        // Cleared after use, so a requested acceleration acts for one step only.
        body.pendingAngularAcceleration = Vec3(0.0f);
        body.velocityBeforeStep = FromBullet(rigid->getLinearVelocity());
    } else if (body.kind == PhysicsBody::Kind::Controller) {
        if (moved) Place(body, now);
        body.velocityBeforeStep = static_cast<CharacterController*>(body.collider)->velocity();
    } else {
        // These bodies have no speed from the solver, so it comes from the distance covered: 0.1 m
        // in 0.02 s gives 5 m/s. It needs the old lastPose, which is overwritten only at the end.
        body.velocityBeforeStep = moved && dt > 0.0f ? (now.position - body.lastPose.position) / dt : Vec3(0.0f);
        if (moved) Place(body, now);
        if (moved && !body.MovesOrRides()) {
            // Bodies asleep against a static collider would not notice that it moved away from
            // under them.
            bullet.WakeTouching(*body.object);
            // Seen again next step, when its velocity is back to zero unless it moves on.
            bodies.MarkChanged(body);
        }
    }
    body.lastPose = now;
}

// Writes back only awake dynamic bodies; sleeping ones have not moved, and the others are driven
// by their transforms.
void PhysicsWorld::Impl::WriteBack() {
    std::vector<std::pair<int, PhysicsBody*>> moving;
    for (PhysicsBody* body : bodies.moving()) {
        if (body->IsDynamic() && body->rigid()->isActive()) moving.emplace_back(Depth(*body->transform), body);
    }
    // Parents first, so a child's world pose is set against its parent's new one.
    std::stable_sort(moving.begin(), moving.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, body] : moving) {
        const Pose pose = PoseOf(*body);
        body->transform->SetPositionAndRotation(pose.position, pose.rotation);
        // Read back instead of reusing `pose`, because passing through the parent can round the
        // values. The exact comparison in SyncBody would then see a move that nobody made.
        body->lastPose = ReadPose(*body->transform);
    }
    // Done for sleeping bodies too, so that their interpolation ends where they rest.
    for (PhysicsBody* body : bodies.moving()) body->stepTo = body->lastPose;
}

// Gathers the whole step's events before any callback runs, so callbacks cannot disturb the
// manifolds or the tracker during the walk. BeginStep and EndStep must enclose the calls to Touch
// and Apart.
std::vector<ContactEvent> PhysicsWorld::Impl::CollectEvents() {
    std::vector<ContactEvent> events;
    contacts.BeginStep();
    contacts.ForEachChangedManifold([this, &events](const btPersistentManifold& manifold) {
        PhysicsBody* a = BulletWorld::BodyOf(manifold.getBody0());
        PhysicsBody* b = BulletWorld::BodyOf(manifold.getBody1());
        if (!a || !b) return;
        // Bodies that may not meet count as parted even while their manifold still holds points.
        if (!bullet.Meet(*a, *b)) {
            contacts.Apart(*a, *b);
            return;
        }
        std::vector<ContactPoint> points;
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            // A point at 0.005 m counts as touching. One at 0.02 m counts only if the solver
            // applied an impulse there.
            const btManifoldPoint& contact = manifold.getContactPoint(p);
            // A point still a little apart that the step had to push on met it within the step.
            if (contact.getDistance() > kTouchDistance && !(contact.getAppliedImpulse() > 0.0f)) continue;
            const Vec3 point = FromBullet((contact.getPositionWorldOnA() + contact.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points from b towards a; the event wants it from `second` to `first`.
            const Vec3 normal = FromBullet(contact.m_normalWorldOnB) * (a->id < b->id ? 1.0f : -1.0f);
            // The colliders stay null because they depend on who is told; CollisionFor fills them
            // in for each side.
            points.push_back({point, normal, nullptr, nullptr});
        }
        if (points.empty()) {
            contacts.Apart(*a, *b);
            return;
        }
        const bool trigger = a->IsTrigger() || b->IsTrigger();
        if (!contacts.Touch(*a, *b, trigger)) return;
        // Ordering by id makes the result independent of which body Bullet happens to list first.
        PhysicsBody& first = a->id < b->id ? *a : *b;
        PhysicsBody& second = a->id < b->id ? *b : *a;
        ContactEvent event{trigger ? ContactEvent::Type::TriggerEnter : ContactEvent::Type::Collision,
                           SideOf(first), SideOf(second), {}};
        if (!trigger) event.contacts = std::move(points);
        events.push_back(std::move(event));
    });
    // Only trigger pairs report their end; a finished collision produces no event. Exits come
    // after the step's other events.
    for (const ContactTracker::Pair& ended : contacts.EndStep()) {
        if (!ended.trigger) continue;
        events.push_back({ContactEvent::Type::TriggerExit, SideOf(*ended.first), SideOf(*ended.second), {}});
    }
    return events;
}

// Blends from the pose before the last step to the one after it: x going from 1 to 2 at fraction
// 0.25 is shown at 1.25.
void PhysicsWorld::Impl::ShowInterpolated(float fraction) {
    for (PhysicsBody* body : bodies.moving()) {
        if (!body->IsDynamic() || !body->rigidbody->interpolate) continue;
        // A contact or trigger handler of the last step moved it: that pose stands, as any other
        // pose a script sets does, and the next step starts from it.
        if (const Pose now = ReadPose(*body->transform); !(now == body->lastPose)) {
            // Equal ends keep further blending at the pose the script set.
            body->stepFrom = body->stepTo = now;
            body->scriptPosePending = true;
            continue;
        }
        const Pose shown{glm::mix(body->stepFrom.position, body->stepTo.position, fraction),
                         Slerp(body->stepFrom.rotation, body->stepTo.rotation, fraction)};
        body->transform->SetPositionAndRotation(shown.position, shown.rotation);
        // Read back so that RestoreStepPoses can tell by exact comparison whether game code
        // changed it.
        body->shownPose = ReadPose(*body->transform);
        body->showing = true;
    }
}

// Without this the next Sync would see the blended pose, take it for a move by game code and pull
// the Bullet body back to it.
void PhysicsWorld::Impl::RestoreStepPoses() {
    for (PhysicsBody* body : bodies.moving()) {
        if (!body->showing) continue;
        body->showing = false;
        const Pose now = ReadPose(*body->transform);
        if (now == body->shownPose) {
            body->transform->SetPositionAndRotation(body->stepTo.position, body->stepTo.rotation);
            // A pending script pose keeps the old lastPose, because the next step still has to
            // treat it as a move.
            if (!body->scriptPosePending) body->lastPose = ReadPose(*body->transform);
            continue;
        }
        // Changed by game code since it was shown: what it changed stands, now and in the frames
        // shown until the next step; what it left alone goes on from where the step left it.
        const Pose set{now.position == body->shownPose.position ? body->stepTo.position : now.position,
                       now.rotation == body->shownPose.rotation ? body->stepTo.rotation : now.rotation};
        // If x was shown at 1.25 with the step at 2, and a script sets x to 5 without turning the
        // object, x stays 5 and the rotation returns to the step's.
        body->transform->SetPositionAndRotation(set.position, set.rotation);
        if (!(set.position == body->stepTo.position)) body->stepFrom.position = body->stepTo.position = set.position;
        if (!(set.rotation == body->stepTo.rotation)) body->stepFrom.rotation = body->stepTo.rotation = set.rotation;
        // Makes the next SyncBody place the Bullet body at this pose and wake it.
        body->scriptPosePending = true;
    }
}

namespace {

void Dispatch(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        // Callbacks of an earlier event may have destroyed either collider, and the event is then
        // dropped.
        if (!event.first.collider || !event.second.collider) continue;
        switch (event.type) {
            case ContactEvent::Type::Collision: {
                // Both descriptions are made before any callback runs, while both colliders are
                // known to exist.
                const Collision forFirst = CollisionFor(event.first, event.second, event.contacts, false);
                const Collision forSecond = CollisionFor(event.second, event.first, event.contacts, true);
                TellSide(event.first, [&](Component& c) { c.OnCollisionEnter(forFirst); });
                // Checked again, since the first side's callbacks may have destroyed the second
                // collider.
                if (event.second.collider) TellSide(event.second, [&](Component& c) { c.OnCollisionEnter(forSecond); });
                break;
            }
            case ContactEvent::Type::TriggerEnter:
                TellSide(event.first, [&](Component& c) { c.OnTriggerEnter(*event.second.collider); });
                if (event.first.collider) TellSide(event.second, [&](Component& c) { c.OnTriggerEnter(*event.first.collider); });
                break;
            case ContactEvent::Type::TriggerExit:
                TellSide(event.first, [&](Component& c) { c.OnTriggerExit(*event.second.collider); });
                if (event.first.collider) TellSide(event.second, [&](Component& c) { c.OnTriggerExit(*event.first.collider); });
                break;
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    // Gravity is held in three places: gravity_ here, the copy in Impl that ApplyRigidSettings
    // gives to each rigid body, and Bullet's own world value. They must change together.
    impl_->gravity = gravity_;
    impl_->bullet.world().setGravity(ToBullet(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Components outliving the world (never in practice: the scene goes first) must not call back.
    while (!impl_->bodies.empty()) {
        // The components' pointers are cleared before Remove, after which the body can no longer
        // be used to reach them. Each round removes one body, so the loop ends.
        PhysicsBody& body = impl_->bodies.any();
        if (body.collider) body.collider->world_ = nullptr, body.collider->body_ = nullptr;
        if (body.kind == PhysicsBody::Kind::Rigid) body.rigidbody->world_ = nullptr, body.rigidbody->body_ = nullptr;
        impl_->Remove(body);
    }
}

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    gravity_ = gravity;
    impl_->gravity = gravity;
    impl_->bullet.world().setGravity(ToBullet(gravity));
    for (PhysicsBody* body : impl_->bodies.moving()) {
        // Rigid bodies carry their own gravity, so changing the world's value alone would not
        // reach them. Reinsert applies it again and also wakes sleeping dynamic bodies, which then
        // respond to the new direction.
        if (body->rigid()) impl_->Reinsert(*body);
    }
}

// A layer out of range is logged and changes nothing.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a) || !ValidLayer(b)) {
        Log::Error("IgnoreLayerCollision: layers " + std::to_string(a) + " and " + std::to_string(b) +
                   " must both lie in 0..31");
        return;
    }
    impl_->bullet.IgnoreLayers(a, b, ignore);
}

// A layer out of range simply answers false, without logging.
bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    return ValidLayer(a) && ValidLayer(b) && impl_->bullet.LayersIgnored(a, b);
}

// Must run before the frame's fixed steps, which read the transforms.
void PhysicsWorld::BeginFrame() { impl_->RestoreStepPoses(); }

void PhysicsWorld::AfterFixedUpdate() {
    const float dt = engine_.time().fixedDeltaTime;
    impl_->Sync(dt);
    // Comes after Sync, which may have taken constraints out while rebuilding a body.
    impl_->joints.Prepare();
    {
        const SeamScope seams(impl_->bullet.world());
        // With zero substeps Bullet advances once by exactly dt and keeps no time left over;
        // dividing time into steps is the engine's job. The braces end the seam handling before
        // poses are written back.
        impl_->bullet.world().stepSimulation(dt, 0, dt);
    }
    impl_->WriteBack();
    // Last, so that callbacks see the transforms of the finished step and can move or destroy
    // things without disturbing it.
    Dispatch(impl_->CollectEvents());
}

void PhysicsWorld::AfterFixedSteps() { impl_->ShowInterpolated(engine_.fixedStepFraction()); }

void PhysicsWorld::Attach(Collider& collider) {
    if (collider.body_) return;
    collider.world_ = this;
    // A CharacterController gets a body of its own kind even on an object with a Rigidbody, and
    // never becomes that Rigidbody's shape.
    if (IsController(&collider)) {
        collider.body_ = &impl_->Create(PhysicsBody::Kind::Controller, collider.transform(), &collider, nullptr);
        return;
    }
    Rigidbody* own = collider.gameObject().GetComponent<Rigidbody>();
    // A Rigidbody still lacking a shape takes this collider into its existing body, and Build
    // keeps its speed. If it already has one, the collider gets a Fixed body below and rides
    // along.
    if (own && own->body_ && !own->body_->collider) {
        PhysicsBody& body = *own->body_;
        body.collider = &collider;
        collider.body_ = &body;
        impl_->Build(body);
        return;
    }
    // A Rigidbody above that is not attached yet is left out here; its own Attach picks the
    // collider up through RefreshRiders.
    Rigidbody* above = collider.attachedRigidbody();
    collider.body_ = &impl_->Create(PhysicsBody::Kind::Fixed, collider.transform(), &collider,
                                    above && above->body_ ? above : nullptr);
}

void PhysicsWorld::Detach(Collider& collider) {
    PhysicsBody* body = collider.body_;
    collider.body_ = nullptr;
    collider.world_ = nullptr;
    if (!body) return;
    if (body->kind == PhysicsBody::Kind::Rigid) {
        // The rigid body keeps moving, shapeless, until another collider joins it.
        impl_->contacts.Forget(*body);
        // Cleared before Build, which then gives the body the empty shape.
        body->collider = nullptr;
        impl_->Build(*body);
        return;
    }
    impl_->Remove(*body);
}

void PhysicsWorld::Attach(Rigidbody& rigidbody) {
    if (rigidbody.body_) return;
    rigidbody.world_ = this;
    Collider* shapeSource = nullptr;
    // The first Fixed collider on the object gives up its own body and becomes the rigid body's
    // shape. The search stops there, so further colliders keep their bodies and become riders.
    for (Collider* candidate : rigidbody.gameObject().GetComponents<Collider>()) {
        PhysicsBody* body = candidate->body_;
        if (body && body->kind == PhysicsBody::Kind::Fixed) {
            shapeSource = candidate;
            impl_->Remove(*body);
            candidate->body_ = nullptr;
            break;
        }
    }
    PhysicsBody& body = impl_->Create(PhysicsBody::Kind::Rigid, rigidbody.transform(), shapeSource, &rigidbody);
    // Must be set before RefreshRiders, which passes over a Rigidbody without a body.
    rigidbody.body_ = &body;
    if (shapeSource) shapeSource->body_ = &body;
    impl_->RefreshRiders(rigidbody.transform());
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
    PhysicsBody* body = rigidbody.body_;
    if (!body) return;
    // Saved in the component so that a later Attach starts the new body at the same speed.
    rigidbody.velocity_ = FromBullet(body->rigid()->getLinearVelocity());
    rigidbody.angularVelocity_ = FromBullet(body->rigid()->getAngularVelocity());
    Collider* shapeSource = body->collider;
    // Cleared before the collider is attached again; otherwise that Attach would find this
    // Rigidbody still active and tie the collider to it.
    rigidbody.body_ = nullptr;
    rigidbody.world_ = nullptr;
    impl_->Remove(*body);
    if (shapeSource) {
        shapeSource->body_ = nullptr;
        Attach(*shapeSource);
    }
    impl_->RefreshRiders(rigidbody.transform());
}

void PhysicsWorld::Attach(Joint& joint) {
    // world_ doubles as the mark of being attached, so a repeated Attach or Detach does nothing.
    if (joint.world_) return;
    joint.world_ = this;
    impl_->joints.Add(joint);
}

void PhysicsWorld::Detach(Joint& joint) {
    if (!joint.world_) return;
    joint.world_ = nullptr;
    impl_->joints.Remove(joint);
}

bool PhysicsWorld::Cast(const SweepShape& shape, const Vec3& direction, float maxDistance, LayerMask mask,
                        QueryTriggers triggers, RaycastHit& hit) const {
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN fails them too. A direction of nearly zero length
    // has no usable heading and counts as a miss.
    if (!std::isfinite(length) || length < 1e-6f || !(maxDistance > 0.0f) || !(shape.radius >= 0.0f)) return false;
    // Puts colliders created since the last step where their transforms are now, before the world
    // is searched.
    impl_->PlaceNewBodies();
    const Vec3 unit = direction / length;
    // An infinite range would give the sweep no finite end point, so it stops at 1e6; a range of 5
    // stays 5.
    const float distance = std::min(maxDistance, 1e6f);
    const QueryFilter filter{mask, triggers == QueryTriggers::Collide, nullptr};
    btCollisionWorld& world = impl_->bullet.world();
    switch (shape.kind) {
        case SweepShape::Kind::Point:
            return CastRay(world, shape.center, unit, distance, filter, hit);
        case SweepShape::Kind::Sphere: {
            btSphereShape sphere(std::max(shape.radius, 1e-4f));
            return CastConvex(world, sphere, ToBullet(shape.center, kIdentity), unit, distance, filter, hit);
        }
        case SweepShape::Kind::Capsule: {
            const float half = glm::length(shape.halfSegment);
            // If the cap centres coincide there is no axis to normalise, so y stands in and the
            // capsule acts as a sphere.
            const btVector3 axis = half > 1e-6f ? ToBullet(shape.halfSegment / half) : btVector3(0, 1, 0);
            // Bullet's capsule height is the distance between the cap centres, not the total
            // length: a half segment of 1 gives 2.
            btCapsuleShape capsule(std::max(shape.radius, 1e-4f), 2.0f * half);
            // Bullet's capsule lies along y, so it is turned by the shortest arc onto the wanted
            // axis.
            const btTransform start(shortestArcQuat(btVector3(0, 1, 0), axis), ToBullet(shape.center));
            return CastConvex(world, capsule, start, unit, distance, filter, hit);
        }
    }
    return false;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                                   QueryTriggers triggers) const {
    std::vector<Collider*> found;
    // A negative, NaN or infinite radius finds nothing, while zero is searched as a sphere of
    // 0.0001.
    if (!(radius >= 0.0f) || !std::isfinite(radius)) return found;
    impl_->PlaceNewBodies();
    btSphereShape sphere(std::max(radius, 1e-4f));
    const QueryFilter filter{mask, triggers == QueryTriggers::Collide, nullptr};
    for (PhysicsBody* body : Overlapping(impl_->bullet.world(), sphere, ToBullet(center, kIdentity), filter)) {
        found.push_back(body->collider);
    }
    return found;
}

std::size_t PhysicsWorld::shapeCount() const { return impl_->shapes.size(); }

bool PhysicsWorld::SweepController(const CharacterController& controller, const Vec3& from, const Vec3& direction,
                                   float distance, RaycastHit& hit) const {
    const PhysicsBody* body = controller.body_;
    if (!body) return false;
    impl_->PlaceNewBodies();
    // Looks only for layers that meet the controller's own, leaves out triggers, and excludes its
    // own body, which the sweep starts inside.
    const QueryFilter filter{impl_->bullet.LayersMeeting(body->layer()), false, body};
    const auto& capsule = static_cast<const btConvexShape&>(*body->shape);
    // Direction and distance are passed on as given, without the scaling to unit length and the
    // range limit that Cast applies.
    return CastConvex(impl_->bullet.world(), capsule, ToBullet(from, kIdentity), direction, distance, filter, hit);
}

void PhysicsWorld::SyncController(CharacterController& controller) {
    PhysicsBody* body = controller.body_;
    if (!body) return;
    const Pose now = ReadPose(controller.transform());
    const bool moved = !(now == body->lastPose);
    // Set before Build, which places the capsule at lastPose; a rebuild therefore covers the move
    // as well. The next Sync then finds nothing left to move.
    body->lastPose = now;
    // The broadphase is updated only when it moved: before a move it stands where the last one left it.
    if (!(ScaledShapeOf(*body) == body->builtShape)) {
        impl_->Build(*body);
    } else if (moved) {
        impl_->Place(*body, now);
    }
}

}  // namespace engine
