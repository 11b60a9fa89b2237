#include "RawBulletRun.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <vector>

#include "BenchLoad.h"

namespace bench {

namespace {

using engine::Vec3;

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The nearest solid hit that is not the mover itself.
class SweepNotSelf : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepNotSelf(const btCollisionObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self) {}
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        if (result.m_hitCollisionObject == self_) return 1.0f;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const btCollisionObject* self_;
};

class RawBulletRun : public BenchRun {
public:
    explicit RawBulletRun(const BenchWorld& world)
        : dispatcher_(&configuration_), world_(&dispatcher_, &broadphase_, &solver_, &configuration_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        for (const BenchBody& spec : world.bodies) Add(spec);
    }

    ~RawBulletRun() override {
        for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) {
            world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
        }
    }

    void Step() override {
        if (player_) SteerPlayer();
        const Vec3 target = player_ ? FromBt(player_->getWorldTransform().getOrigin()) : Vec3(0.0f);
        for (Enemy& enemy : enemies_) MoveEnemy(enemy, target);
        world_.stepSimulation(kStep, 0, kStep);
        ++step_;
    }

private:
    struct Enemy {
        btCollisionObject* object;
        btConvexShape* shape;
        float fallSpeed;  // m/s
        bool grounded;
    };

    void Add(const BenchBody& spec) {
        const btTransform pose(btQuaternion(spec.rotation.x, spec.rotation.y, spec.rotation.z, spec.rotation.w),
                               ToBt(spec.origin));
        switch (spec.kind) {
            case BenchBody::Kind::Static:
                AddRigid(new btBoxShape(ToBt(spec.halfExtents)), pose, 0.0f);
                break;
            case BenchBody::Kind::Box:
                AddRigid(new btBoxShape(ToBt(spec.halfExtents)), pose, spec.mass);
                break;
            case BenchBody::Kind::Player: {
                player_ = AddRigid(new btCapsuleShape(spec.radius, spec.cylinder), pose, 80.0f);
                player_->setAngularFactor(0.0f);
                player_->setFriction(0.0f);
                player_->setActivationState(DISABLE_DEACTIVATION);
                break;
            }
            case BenchBody::Kind::Enemy: {
                auto* shape = new btCapsuleShape(spec.radius, spec.cylinder);
                shapes_.emplace_back(shape);
                objects_.push_back(std::make_unique<btCollisionObject>());
                btCollisionObject* object = objects_.back().get();
                object->setCollisionShape(shape);
                object->setWorldTransform(pose);
                object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
                object->setActivationState(DISABLE_DEACTIVATION);
                // As a Bullet user would: characters do their own sweeps, so no pairs with statics
                // or with each other.
                world_.addCollisionObject(object, btBroadphaseProxy::CharacterFilter,
                                          btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter ^
                                              btBroadphaseProxy::CharacterFilter);
                enemies_.push_back({object, shape, 0.0f, false});
                break;
            }
        }
    }

    btRigidBody* AddRigid(btCollisionShape* shape, const btTransform& pose, float mass) {
        shapes_.emplace_back(shape);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        objects_.push_back(std::make_unique<btRigidBody>(info));
        auto* body = static_cast<btRigidBody*>(objects_.back().get());
        world_.addRigidBody(body);
        return body;
    }

    void SteerPlayer() {
        const btVector3 centre = player_->getWorldTransform().getOrigin();
        const btVector3 below = centre - btVector3(0, kPlayerRayLength, 0);
        btCollisionWorld::ClosestRayResultCallback ground(centre, below);
        world_.rayTest(centre, below, ground);
        const PlayerPlan plan = PlanPlayer(FromBt(centre), FromBt(player_->getLinearVelocity()), step_, ground.hasHit());
        player_->setLinearVelocity(player_->getLinearVelocity() + ToBt(plan.velocityChange));
        btCapsuleShape sweep(kSweepRadius, kSweepCylinder);
        const btTransform from(btQuaternion::getIdentity(), centre + btVector3(0, kSweepLift, 0));
        const btTransform to(btQuaternion::getIdentity(), from.getOrigin() + ToBt(plan.wanted * kSweepLookAhead));
        SweepNotSelf ahead(player_, from.getOrigin(), to.getOrigin());
        world_.convexSweepTest(&sweep, from, to, ahead);
    }

    // Sweep along the motion, slide once along what it hit, then sweep down.
    void MoveEnemy(Enemy& enemy, const Vec3& target) {
        enemy.fallSpeed = enemy.grounded ? 0.0f : enemy.fallSpeed;
        enemy.fallSpeed -= kEnemyGravity * kStep;
        btVector3 position = enemy.object->getWorldTransform().getOrigin();
        btVector3 level = ToBt(ChaseVelocity(FromBt(position), target) * kStep);
        for (int pass = 0; pass < 2 && level.length2() > 1e-12f; ++pass) {
            SweepNotSelf hit(enemy.object, position, position + level);
            world_.convexSweepTest(enemy.shape, Pose(position), Pose(position + level), hit);
            if (!hit.hasHit()) {
                position += level;
                break;
            }
            position += Short(level, hit.m_closestHitFraction);
            const btVector3 rest = level * (1.0f - hit.m_closestHitFraction);
            btVector3 normal = hit.m_hitNormalWorld;
            normal.setY(0);
            level = normal.fuzzyZero() ? btVector3(0, 0, 0) : rest - normal.normalized() * rest.dot(normal.normalized());
        }
        const btVector3 drop(0, enemy.fallSpeed * kStep, 0);
        SweepNotSelf floor(enemy.object, position, position + drop);
        world_.convexSweepTest(enemy.shape, Pose(position), Pose(position + drop), floor);
        enemy.grounded = floor.hasHit();
        position += floor.hasHit() ? Short(drop, floor.m_closestHitFraction) : drop;
        enemy.object->setWorldTransform(Pose(position));
    }

    // The part of `motion` up to `fraction`, stopping a skin's width short so the next sweep does not
    // start in contact.
    static btVector3 Short(const btVector3& motion, btScalar fraction) {
        constexpr btScalar kSkin = 0.02f;  // m
        const btScalar length = motion.length();
        return length > 0 ? motion / length * std::max<btScalar>(length * fraction - kSkin, 0) : motion;
    }

    static btTransform Pose(const btVector3& at) { return btTransform(btQuaternion::getIdentity(), at); }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<Enemy> enemies_;
    btRigidBody* player_ = nullptr;
    long step_ = 0;
};

}  // namespace

std::unique_ptr<BenchRun> MakeRawBulletRun(const BenchWorld& world) { return std::make_unique<RawBulletRun>(world); }

}  // namespace bench
