#pragma once
// An upright kinematic capsule moved by its own sweeps, by plain Bullet calls, the way our
// controller moves: walk level and slide along what it hits, climb (rise by the step height, walk,
// come down) only against something low enough, and know whether it stands on walkable ground.
#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"

namespace bench {

struct RawHit;

class RawCharacter {
public:
    RawCharacter(btCollisionWorld& world, btCollisionObject& object, const btConvexShape& shape, float height);

    void Move(const engine::Vec3& motion);  // m
    bool grounded() const { return grounded_; }
    engine::Vec3 position() const;
    std::uint64_t sweepCount() const { return sweeps_; }

    float slopeLimit = 45.0f; // degrees, steepest ground that counts as floor
    float stepOffset = 0.3f;  // m, highest step climbed without help
    float skinWidth = 0.02f;  // m, gap kept to whatever it touches

private:
    struct Outcome {
        engine::Vec3 position{0.0f};
        bool grounded = false;
        float landedAt = 0.0f;  // m, height of the point it came down on (if any)
        bool landed = false;
    };
    struct Slid {
        engine::Vec3 position{0.0f};
        bool metStep = false;
    };
    Outcome Travel(const engine::Vec3& start, const engine::Vec3& motion, float feet) const;
    std::optional<Outcome> Climb(const engine::Vec3& start, const engine::Vec3& level, float fall, float feet) const;
    Outcome Land(const engine::Vec3& position, float fall) const;
    Slid Slide(engine::Vec3 position, engine::Vec3 motion, bool keepLevel,
               std::optional<float> stepTop = std::nullopt) const;
    float Reach(const engine::Vec3& position, const engine::Vec3& direction, float distance, RawHit* hit) const;
    bool Sweep(const engine::Vec3& from, const engine::Vec3& direction, float distance, RawHit& hit) const;
    void Place(const engine::Vec3& position);

    btCollisionWorld* world_;
    btCollisionObject* object_;
    const btConvexShape* shape_;
    float height_;  // m, end to end
    bool grounded_ = false;
    mutable std::uint64_t sweeps_ = 0;
};

}  // namespace bench
