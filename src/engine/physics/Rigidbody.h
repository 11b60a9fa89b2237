#pragma once
// A body moved by the physics step. It takes its shape from the first collider on its own object;
// colliders further down its hierarchy ride along with the transform.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <class T>
class FieldList;
class PhysicsWorld;
struct PhysicsBody;

enum class ForceMode {
    Force,           // N, spread over the next step, scaled by 1 / mass
    Acceleration,    // m/s², spread over the next step, mass ignored
    Impulse,         // N·s, at once, scaled by 1 / mass
    VelocityChange,  // m/s, at once, mass ignored
};

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass = 1.0f;          // kg
    float drag = 0.0f;          // 1/s, each step v <- v / (1 + drag * dt)
    float angularDrag = 0.05f;  // 1/s, the same rule for the angular velocity
    bool useGravity = true;
    bool isKinematic = false;   // follows its transform; contacts never move it
    bool freezeRotation = false;
    bool interpolate = false;   // between steps the transform shows the last two steps blended

    Vec3 velocity() const;  // m/s
    void SetVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const;  // rad/s, world axes
    void SetAngularVelocity(const Vec3& angularVelocity);

    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    // Torque in N·m (Force), rad/s² (Acceleration), N·m·s (Impulse) or rad/s (VelocityChange).
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(FieldList<Rigidbody>& fields);

private:
    friend class PhysicsWorld;
    friend class JointSet;
    PhysicsWorld* world_ = nullptr;
    PhysicsBody* body_ = nullptr;
    // Kept while the body is out of the world.
    Vec3 velocity_{0.0f};
    Vec3 angularVelocity_{0.0f};
};

}  // namespace engine
