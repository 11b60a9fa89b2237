#pragma once
// The physics service: owns the simulated world, steps it once per fixed step, writes the moved
// bodies back to their transforms and sends the contact and trigger callbacks. Reach it with
// engine.Service<PhysicsWorld>(); game code mostly uses the components and the Physics queries.
#include <memory>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController;
class Collider;
class Engine;
class Joint;
class Rigidbody;
struct SweepShape;
struct PhysicsBody;

class PhysicsWorld : public EngineService {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void BeginFrame() override;
    void AfterFixedUpdate() override;
    void AfterFixedSteps() override;

    Vec3 gravity() const { return gravity_; }
    void SetGravity(const Vec3& gravity);

    // Contacts and triggers between the two layers stop (or start again); queries are unaffected.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // Queries: the nearest hit that does not already overlap the start shape.
    bool Cast(const SweepShape& shape, const Vec3& direction, float maxDistance, LayerMask mask,
              QueryTriggers triggers, RaycastHit& hit) const;
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, LayerMask mask,
                                         QueryTriggers triggers) const;

    // Distinct collision shapes in use: identical colliders share one.
    std::size_t shapeCount() const;

    // Called by the components as they come and go.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    void Attach(Rigidbody& rigidbody);
    void Detach(Rigidbody& rigidbody);
    void Attach(Joint& joint);
    void Detach(Joint& joint);
    // A controller's own sweep and move.
    bool SweepController(const CharacterController& controller, const Vec3& from, const Vec3& direction,
                         float distance, RaycastHit& hit) const;
    // Brings the controller's capsule up to date with its fields and transform.
    void SyncController(CharacterController& controller);

    class Impl;

private:
    Engine& engine_;
    Vec3 gravity_{0.0f, -9.81f, 0.0f};  // m/s²
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
