/*
 * Builds a benchmark world out of engine objects and advances it one frame per step. The
 * constructor turns each body into components and keeps pointers to the ones that are later driven
 * or read back. In a step the player is steered first, then the enemies move towards where the
 * player stands, and the engine frame comes last. The raw Bullet run keeps the same order and the
 * same list of movers, so the two can be compared index by index.
 */
#include "EngineWorldRun.h"

#include <vector>

#include "BenchLoad.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace bench {

namespace {

using engine::Vec3;

class EngineWorldRun : public BenchRun {
public:
    explicit EngineWorldRun(const BenchWorld& world) {
        engine::Scene& scene = engine_.scene();
        // Components wake once their fields are set, as when a level is loaded.
        const engine::Scene::BuildBatch batch(scene);
        for (const BenchBody& entry : world.bodies) {
            engine::GameObject& object = scene.CreateObject();
            object.transform().SetPositionAndRotation(entry.origin, entry.rotation);
            switch (entry.kind) {
                case BenchBody::Kind::Static:
                    // The file holds half extents and the collider takes full edges: 0.5 becomes
                    // 1.0.
                    object.AddComponent<engine::BoxCollider>().size = entry.halfExtents * 2.0f;
                    break;
                case BenchBody::Kind::Box: {
                    object.AddComponent<engine::BoxCollider>().size = entry.halfExtents * 2.0f;
                    auto& body = object.AddComponent<engine::Rigidbody>();
                    body.mass = entry.mass;
                    body.angularDrag = 0.0f;  // the worlds know no damping
                    movers_.push_back(&object.transform());
                    break;
                }
                case BenchBody::Kind::Player: {
                    auto& capsule = object.AddComponent<engine::CapsuleCollider>();
                    capsule.radius = entry.radius;
                    // Height runs end to end, caps included: radius 0.4 and cylinder 1.0 give 1.8.
                    capsule.height = entry.cylinder + 2.0f * entry.radius;
                    capsule.friction = 0.0f;
                    // If a file holds several players, the last one is steered, while each of them
                    // is still reported by MovingPositions.
                    player_ = &object.AddComponent<engine::Rigidbody>();
                    player_->mass = 80.0f;
                    player_->freezeRotation = true;
                    player_->angularDrag = 0.0f;
                    movers_.push_back(&object.transform());
                    break;
                }
                case BenchBody::Kind::Enemy: {
                    auto& controller = object.AddComponent<engine::CharacterController>();
                    controller.radius = entry.radius;
                    controller.height = entry.cylinder + 2.0f * entry.radius;
                    enemies_.push_back({&controller, 0.0f});
                    movers_.push_back(&object.transform());
                    break;
                }
            }
        }
    }

    void Step() override {
        if (player_) SteerPlayer();
        const Vec3 target = player_ ? player_->transform().position() : Vec3(0.0f);
        for (Enemy& enemy : enemies_) {
            // A grounded enemy restarts from zero but still gets one step of gravity below, so its
            // move keeps a small downward part that can meet the floor again. In the air the speed
            // carries over and grows.
            enemy.fallSpeed = enemy.controller->isGrounded() ? 0.0f : enemy.fallSpeed;
            enemy.fallSpeed -= kEnemyGravity * kStep;
            const Vec3 velocity = ChaseVelocity(enemy.controller->transform().position(), target);
            enemy.controller->Move((velocity + Vec3(0, enemy.fallSpeed, 0)) * kStep);
        }
        // The frame length is a constant, not a clock reading, so the simulation advances equally
        // however long a step takes to run.
        engine_.Frame(kStep);
        ++step_;
    }

    EnemyCost enemyCost() const override {
        // Each enemy moves exactly once per step, so moves need no counter: 300 steps with 10
        // enemies make 3000.
        EnemyCost cost{static_cast<std::uint64_t>(step_) * enemies_.size(), 0};
        for (const Enemy& enemy : enemies_) cost.sweeps += enemy.controller->sweepCount();
        return cost;
    }

    std::vector<Vec3> MovingPositions() const override {
        std::vector<Vec3> positions;
        for (const engine::Transform* mover : movers_) positions.push_back(mover->position());
        return positions;
    }

private:
    struct Enemy {
        engine::CharacterController* controller;
        float fallSpeed;  // m/s
    };

    void SteerPlayer() {
        const Vec3 centre = player_->transform().position();
        engine::RaycastHit ground;
        const bool grounded = engine::Physics::Raycast(engine_, centre, {0, -1, 0}, ground, kPlayerRayLength);
        // step_ counts finished steps, so the first plan is made with 0, as in the raw run.
        const PlayerPlan plan = PlanPlayer(centre, player_->velocity(), step_, grounded);
        player_->AddForce(plan.velocityChange, engine::ForceMode::VelocityChange);
        const Vec3 lifted = centre + Vec3(0, kSweepLift, 0);
        // The cast takes the centres of the two cap spheres, which lie half a cylinder above and
        // below the middle. Its hit is not read afterwards; the query is there as load.
        const Vec3 half(0, kSweepCylinder * 0.5f, 0);
        engine::RaycastHit ahead;
        engine::Physics::CapsuleCast(engine_, lifted - half, lifted + half, kSweepRadius, plan.wanted, ahead,
                                     glm::length(plan.wanted) * kSweepLookAhead);
    }

    // Declared first and so destroyed last: the pointers below lead into its scene.
    engine::Engine engine_;
    engine::Rigidbody* player_ = nullptr;
    std::vector<Enemy> enemies_;
    std::vector<const engine::Transform*> movers_;  // player, enemies and boxes in file order
    long step_ = 0;
};

}  // namespace

std::unique_ptr<BenchRun> MakeEngineWorldRun(const BenchWorld& world) { return std::make_unique<EngineWorldRun>(world); }

}  // namespace bench
