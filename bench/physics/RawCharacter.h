#pragma once
// An upright kinematic capsule moved by its own sweeps, by plain Bullet calls: rise by the step
// height, slide along what it hits, come down again, and know whether it stands on walkable ground.
#include <btBulletCollisionCommon.h>

#include "engine/core/Math.h"

namespace bench {

struct RawHit;

class RawCharacter {
public:
    RawCharacter(btCollisionWorld& world, btCollisionObject& object, const btConvexShape& shape, float height);

    void Move(const engine::Vec3& motion);  // m
    bool grounded() const { return grounded_; }
    engine::Vec3 position() const;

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
    Outcome Attempt(const engine::Vec3& start, const engine::Vec3& motion, float climb) const;
    engine::Vec3 Slide(engine::Vec3 position, engine::Vec3 motion, bool keepLevel) const;
    float Reach(const engine::Vec3& position, const engine::Vec3& direction, float distance, RawHit* hit) const;
    bool Sweep(const engine::Vec3& from, const engine::Vec3& direction, float distance, RawHit& hit) const;
    void Place(const engine::Vec3& position);

    btCollisionWorld* world_;
    btCollisionObject* object_;
    const btConvexShape* shape_;
    float height_;  // m, end to end
    bool grounded_ = false;
};

}  // namespace bench
