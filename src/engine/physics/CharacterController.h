#pragma once
// An upright capsule moved only by Move: it sweeps through the world, slides along what it hits,
// climbs steps up to stepOffset and knows whether it ended on walkable ground. Dynamic bodies
// bump into it; it is never pushed.
#include <cstdint>

#include "engine/physics/CharacterMotion.h"
#include "engine/physics/Collider.h"

namespace engine {

class CharacterController : public Collider, private CapsuleSweeper {
public:
    Vec3 center{0.0f};        // m, local
    float radius = 0.5f;      // m
    float height = 2.0f;      // m, end to end, caps included
    float slopeLimit = 45.0f; // degrees, steepest ground that counts as floor
    float stepOffset = 0.3f;  // m, highest step climbed without help
    float skinWidth = 0.02f;  // m, gap kept to whatever it touches

    ColliderShape shape() const override;
    static void Describe(FieldList<CharacterController>& fields);

    // Moves by `motion` (m), sliding and stepping; updates isGrounded and velocity.
    void Move(const Vec3& motion);
    bool isGrounded() const { return grounded_; }
    // m/s, the last Move over the time step it ran in.
    Vec3 velocity() const { return velocity_; }
    // Shape sweeps its moves have cost so far, to hold the controller to its budget.
    std::uint64_t sweepCount() const { return sweeps_; }

private:
    bool Sweep(const Vec3& from, const Vec3& direction, float distance, SweepContact& contact) const override;

    bool grounded_ = false;
    Vec3 velocity_{0.0f};
    mutable std::uint64_t sweeps_ = 0;
};

}  // namespace engine
