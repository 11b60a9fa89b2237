#pragma once
// An upright capsule moved only by Move: it sweeps through the world, slides along what it hits,
// climbs steps up to stepOffset and knows whether it ended on walkable ground. Dynamic bodies
// bump into it; it is never pushed.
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

private:
    struct Outcome {
        Vec3 position{0.0f};
        bool grounded = false;
        float landedAt = 0.0f;  // m, height of the point it came down on (if any)
        bool landed = false;
    };
    // One try at the move from `start` (the capsule's centre), first rising by up to `climb`.
    Outcome Attempt(const Vec3& start, const Vec3& motion, float climb) const;
    Vec3 Slide(Vec3 position, Vec3 motion, bool keepLevel) const;
    float Reach(const Vec3& position, const Vec3& direction, float distance, RaycastHit* hit) const;

    bool grounded_ = false;
    Vec3 velocity_{0.0f};
};

}  // namespace engine
