#pragma once
// An upright capsule moved only by Move: it sweeps through the world, slides along what it hits,
// climbs steps up to stepOffset and knows whether it ended on walkable ground. Dynamic bodies
// bump into it; it is never pushed.
#include <cstdint>
#include <optional>

#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class CharacterController : public Collider {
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
    struct Outcome {
        Vec3 position{0.0f};
        bool grounded = false;
        float landedAt = 0.0f;  // m, height of the point it came down on (if any)
        bool landed = false;
    };
    struct Slid {
        Vec3 position{0.0f};
        bool metStep = false;  // stopped at something low enough to climb onto
    };
    // The move from `start` (the capsule's centre) with `feet` the bottom of the capsule.
    Outcome Travel(const Vec3& start, const Vec3& motion, float feet) const;
    // Rises by the step height, walks, comes down again; none if that climbed onto nothing low enough.
    std::optional<Outcome> Climb(const Vec3& start, const Vec3& level, float fall, float feet) const;
    Outcome Land(const Vec3& position, float fall) const;
    // Stops at the first hit no higher than `stepTop` (m, world height), if one is given.
    Slid Slide(Vec3 position, Vec3 motion, bool keepLevel, std::optional<float> stepTop = std::nullopt) const;
    float Reach(const Vec3& position, const Vec3& direction, float distance, RaycastHit* hit) const;
    bool Sweep(const Vec3& from, const Vec3& direction, float distance, RaycastHit& hit) const;

    bool grounded_ = false;
    Vec3 velocity_{0.0f};
    mutable std::uint64_t sweeps_ = 0;
};

}  // namespace engine
