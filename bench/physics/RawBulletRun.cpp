/*
 * Sets up a benchmark world directly in Bullet and puts it through the same load as the engine
 * run. Each body becomes a collision object or rigid body that shares its shape with others of
 * equal geometry. Rigid bodies also get a core shape, which the stepping world asks for through
 * the rules object. A step steers the player, moves the enemies' kinematic capsules by sweeps, and
 * then lets Bullet simulate. Bodies, shapes and rules are owned here and only lent to the world,
 * so the order of the members and the clean-up in the destructor matter.
 */
#include "RawBulletRun.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "BenchLoad.h"
#include "RawCharacter.h"
#include "RawQueries.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/FlushSeams.h"
#include "engine/physics/ShapeCache.h"
#include "engine/physics/StepWorld.h"

namespace bench {

namespace {

using engine::Vec3;

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

constexpr float kGravity = -9.81f;         // m/s²
constexpr float kFriction = 0.6f;          // Coulomb coefficient of everything but the player
constexpr float kBoxMargin = 0.01f;        // m, small so boxes stay boxes
constexpr float kSleepSpeed = 0.05f;       // m/s and rad/s
constexpr float kPlayerMass = 80.0f;       // kg

// Only pairs with a dynamic body meet: statics and kinematic capsules never test each other.
class DynamicPairsOnly : public btOverlapFilterCallback {
public:
    // Once a filter callback is installed Bullet asks it instead of comparing groups and masks,
    // which is why bodies are added with AllFilter on both sides.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return IsDynamic(a) || IsDynamic(b);
    }

private:
    static bool IsDynamic(const btBroadphaseProxy* proxy) {
        // Bullet stores the collision object as the proxy's client pointer when the object is
        // added to the world.
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    }
};

// What our step needs of a body: no drag in these worlds, and each rigid body's core for the sweep
// that stops it on the surface it lands on.
class RawRules : public engine::StepRules {
public:
    btScalar LinearDrag(const btRigidBody&) const override { return 0.0f; }
    btScalar AngularDrag(const btRigidBody&) const override { return 0.0f; }
    // Bodies without an entry get null. The map is filled by Add, after the world has been
    // constructed with these rules.
    const btConvexShape* Core(const btRigidBody& body) const override {
        const auto found = cores.find(&body);
        return found == cores.end() ? nullptr : found->second.get();
    }
    // A body never blocks itself, and objects with contact response switched off are passed
    // through.
    bool Solid(const btRigidBody& body, const btCollisionObject& other) const override {
        return &other != &body && other.hasContactResponse();
    }
    std::unordered_map<const btRigidBody*, std::shared_ptr<btConvexShape>> cores;
};

// The world of a benchmark file set up the way our physics layer sets up Bullet, then stepped by
// the same load with no layer in between and Bullet's own sweeps: the gap to the engine run is the
// layer's own cost, less what its queries save by passing over bodies a sweep cannot reach.
class RawBulletRun : public BenchRun {
public:
    explicit RawBulletRun(const BenchWorld& world)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_, rules_) {
        world_.setGravity(btVector3(0, kGravity, 0));
        // Has to come before any body is added: the broadphase looks for overlapping pairs as soon
        // as a proxy is created, and pairs found earlier would not have gone through the filter.
        world_.getPairCache()->setOverlapFilterCallback(&filter_);
        for (const BenchBody& entry : world.bodies) Add(entry);
    }

    ~RawBulletRun() override {
        // objects_ is declared after world_ and so destroyed before it. Without this loop the
        // world's destructor would walk over pointers to freed bodies.
        for (const auto& object : objects_) world_.removeCollisionObject(object.get());
    }

    void Step() override {
        if (player_) SteerPlayer();
        // Read before the simulation step, so enemies chase the place the player reached in the
        // previous step. Without a player they head for the origin.
        const Vec3 target = player_ ? FromBt(player_->getWorldTransform().getOrigin()) : Vec3(0.0f);
        for (Enemy& enemy : enemies_) {
            // The grounded flag comes from the enemy's previous move. Gravity is added even on the
            // ground, so the next move still has a downward part.
            enemy.fallSpeed = enemy.character.grounded() ? 0.0f : enemy.fallSpeed;
            enemy.fallSpeed -= kEnemyGravity * kStep;
            const Vec3 velocity = ChaseVelocity(enemy.character.position(), target);
            enemy.character.Move((velocity + Vec3(0, enemy.fallSpeed, 0)) * kStep);
        }
        {
            const engine::SeamScope seams(world_);
            // With zero substeps Bullet takes one step of exactly the given length and carries no
            // leftover time into the next call.
            world_.stepSimulation(kStep, 0, kStep);
        }
        ++step_;
    }

    EnemyCost enemyCost() const override {
        // Derived from the step count, as each enemy moves once per step; the sweeps are summed
        // from the characters' own totals.
        EnemyCost cost{static_cast<std::uint64_t>(step_) * enemies_.size(), 0};
        for (const Enemy& enemy : enemies_) cost.sweeps += enemy.character.sweepCount();
        return cost;
    }

    std::vector<Vec3> MovingPositions() const override {
        std::vector<Vec3> positions;
        for (const btCollisionObject* object : movers_) positions.push_back(FromBt(object->getWorldTransform().getOrigin()));
        return positions;
    }

private:
    struct Enemy {
        RawCharacter character;
        float fallSpeed;  // m/s
    };

    void Add(const BenchBody& entry) {
        // Normalised once more, as a transform stores it, so both runs place bodies alike.
        const engine::Quat turn = glm::normalize(entry.rotation);
        const btTransform pose(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBt(entry.origin));
        switch (entry.kind) {
            case BenchBody::Kind::Static:
                // Of the four kinds only static boxes are marked; the SeamScope in Step is in
                // force while the world simulates.
                engine::MarkSeamBox(
                    AddFixed(Box(entry.halfExtents), pose, btCollisionObject::CF_STATIC_OBJECT, ISLAND_SLEEPING));
                break;
            case BenchBody::Kind::Box: {
                btRigidBody* box = AddRigid(Box(entry.halfExtents), pose, entry.mass, kFriction, 1.0f);
                // Keyed by the body's address, which stays valid because objects_ holds each body
                // by pointer. The core shape takes full edges, hence the doubling.
                rules_.cores[box] = coreShapes_.Core(engine::ColliderShape::Box(Vec3(0.0f), entry.halfExtents * 2.0f));
                movers_.push_back(box);
                break;
            }
            case BenchBody::Kind::Player:
                player_ = AddRigid(Capsule(entry), pose, kPlayerMass, 0.0f, 0.0f);
                rules_.cores[player_] = coreShapes_.Core(
                    engine::ColliderShape::Capsule(Vec3(0.0f), entry.radius, entry.cylinder + 2.0f * entry.radius, 1));
                movers_.push_back(player_);
                break;
            case BenchBody::Kind::Enemy: {
                btCollisionShape& shape = Capsule(entry);
                // The file's rotation is dropped: a character stays upright, and each later move
                // places it with an identity rotation as well.
                btCollisionObject& object = AddFixed(shape, btTransform(btQuaternion::getIdentity(), pose.getOrigin()),
                                                     btCollisionObject::CF_KINEMATIC_OBJECT, DISABLE_DEACTIVATION);
                const float height = entry.cylinder + 2.0f * entry.radius;
                // The cast is valid because Capsule creates nothing but btCapsuleShape, which is a
                // convex shape.
                enemies_.push_back({RawCharacter(world_, object, static_cast<btConvexShape&>(shape), height), 0.0f});
                movers_.push_back(&object);
                break;
            }
        }
    }

    // Identical geometries share one shape.
    btCollisionShape& Box(const Vec3& halfExtents) {
        // The leading 0 marks a box and 1 a capsule, so equal numbers cannot mix the two up.
        // Lookup creates an empty slot, filled just below on first use.
        std::unique_ptr<btCollisionShape>& slot = shapes_[{0, halfExtents.x, halfExtents.y, halfExtents.z}];
        if (!slot) {
            auto box = std::make_unique<btBoxShape>(ToBt(glm::max(halfExtents, Vec3(1e-4f))));
            const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
            // The margin is at most half the thinnest half extent, so it cannot swallow a thin
            // box: 0.5 gives the full 0.01 and 0.01 gives 0.005. The lower bound keeps it above
            // zero for flat boxes.
            box->setMargin(std::min(kBoxMargin, std::max(smallest * 0.5f, 1e-4f)));
            slot = std::move(box);
        }
        return *slot;
    }

    btCollisionShape& Capsule(const BenchBody& entry) {
        // Given end to end, as a capsule collider is, so the cylinder comes out the same.
        const float height = entry.cylinder + 2.0f * entry.radius;
        std::unique_ptr<btCollisionShape>& slot = shapes_[{1, entry.radius, height, 0.0f}];
        if (!slot) {
            const float radius = std::max(entry.radius, 1e-4f);
            // Bullet wants the length between the cap centres: height 1.8 with radius 0.4 gives
            // 1.0. A height shorter than the two caps becomes a sphere.
            slot = std::make_unique<btCapsuleShape>(radius, std::max(height - 2.0f * radius, 0.0f));
        }
        return *slot;
    }

    // Adds a body that the solver never moves. Shape, pose and flags are set before it joins the
    // world, since Bullet computes its bounding box and sorts it into pairs at that moment.
    btCollisionObject& AddFixed(btCollisionShape& shape, const btTransform& pose, int flags, int activation) {
        objects_.push_back(std::make_unique<btCollisionObject>());
        btCollisionObject& object = *objects_.back();
        object.setCollisionShape(&shape);
        Prepare(object, pose, kFriction);
        // Combined with the flags Bullet set on construction rather than replacing them.
        object.setCollisionFlags(object.getCollisionFlags() | flags);
        object.setActivationState(activation);
        world_.addCollisionObject(&object, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        return object;
    }

    btRigidBody* AddRigid(btCollisionShape& shape, const btTransform& pose, float mass, float friction,
                          float angularFactor) {
        // The mass of 1 only makes the body dynamic from the start; the real mass and inertia
        // follow once the shape has computed them.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &shape);
        objects_.push_back(std::make_unique<btRigidBody>(info));
        auto& body = static_cast<btRigidBody&>(*objects_.back());
        body.setSleepingThresholds(kSleepSpeed, kSleepSpeed);
        Prepare(body, pose, friction);
        btVector3 inertia(0, 0, 0);
        shape.calculateLocalInertia(std::max(mass, 1e-4f), inertia);
        // A mass of zero would make Bullet treat the body as static, so it is kept at 1e-4 or
        // more.
        body.setMassProps(std::max(mass, 1e-4f), inertia);
        body.forceActivationState(ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
        // Gravity per body and no Bullet damping: drag is applied by hand, and here there is none.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // Must follow setMassProps: Bullet stores gravity as a force, acceleration times the
        // current mass. The flag above stops addRigidBody from overwriting it with the world's
        // gravity.
        body.setGravity(btVector3(0, kGravity, 0));
        // A factor of 0 keeps contacts from turning the player, so the capsule holds its
        // orientation; boxes use 1 and turn freely.
        body.setAngularFactor(angularFactor);
        if (angularFactor == 0.0f) body.setAngularVelocity(btVector3(0, 0, 0));
        body.setDamping(0.0f, 0.0f);
        // Uses the pose and the local inertia, so it comes after both have been set.
        body.updateInertiaTensor();
        world_.addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
        return &body;
    }

    static void Prepare(btCollisionObject& object, const btTransform& pose, float friction) {
        object.setRestitution(0.0f);
        object.setFriction(friction);
        object.setWorldTransform(pose);
        // Bullet keeps this transform separately from the world transform; setting both keeps a
        // new body from starting with a default one.
        object.setInterpolationWorldTransform(pose);
    }

    void SteerPlayer() {
        const Vec3 centre = FromBt(player_->getWorldTransform().getOrigin());
        RawHit ground;
        // The ray starts inside the player's own capsule, and no body is excluded here. The
        // query's start overlap test is what keeps the capsule from being reported as ground.
        const bool grounded = RawCastRay(world_, centre, {0, -1, 0}, kPlayerRayLength, ground);
        const PlayerPlan plan = PlanPlayer(centre, FromBt(player_->getLinearVelocity()), step_, grounded);
        // Setting a velocity does not wake a sleeping body in Bullet, so a resting player would
        // otherwise ignore its steering.
        player_->activate(true);
        player_->setLinearVelocity(player_->getLinearVelocity() + ToBt(plan.velocityChange));
        const float speed = glm::length(plan.wanted);
        // With no wanted movement there is no direction to sweep in, and the division below would
        // be by zero.
        if (speed < 1e-6f) return;
        const btCapsuleShape sweep(kSweepRadius, kSweepCylinder);
        const btTransform from(btQuaternion::getIdentity(), ToBt(centre + Vec3(0, kSweepLift, 0)));
        RawHit ahead;
        // The sweep length is a speed times a look-ahead time. The hit is not used; the query
        // counts as load.
        RawCastConvex(world_, sweep, from, plan.wanted / speed, speed * kSweepLookAhead, nullptr, ahead);
    }

    btDefaultCollisionConfiguration configuration_;
    // Built from configuration_, and both are passed to world_, so this group has to stay declared
    // before it.
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    DynamicPairsOnly filter_;
    engine::ShapeCache coreShapes_;
    RawRules rules_;
    engine::StepWorld world_;
    std::map<std::tuple<int, float, float, float>, std::unique_ptr<btCollisionShape>> shapes_;
    // Held by pointer so that addresses kept by the world, the enemies and the core map survive
    // the vector's growth.
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<const btCollisionObject*> movers_;  // player, enemies and boxes in file order
    std::vector<Enemy> enemies_;
    btRigidBody* player_ = nullptr;
    long step_ = 0;
};

}  // namespace

std::unique_ptr<BenchRun> MakeRawBulletRun(const BenchWorld& world) { return std::make_unique<RawBulletRun>(world); }

}  // namespace bench
