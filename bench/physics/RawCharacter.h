#pragma once
// An upright kinematic capsule moved the way our controller moves (engine/physics/CharacterMotion),
// but with its sweeps made by plain Bullet calls.
#include <btBulletCollisionCommon.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/CharacterMotion.h"

namespace bench {

class RawCharacter : private engine::CapsuleSweeper {
public:
    RawCharacter(btCollisionWorld& world, btCollisionObject& object, const btConvexShape& shape, float height);

    void Move(const engine::Vec3& motion);  // m
    bool grounded() const { return grounded_; }
    engine::Vec3 position() const;
    std::uint64_t sweepCount() const { return sweeps_; }

    engine::CharacterSettings settings;

private:
    bool Sweep(const engine::Vec3& from, const engine::Vec3& direction, float distance,
               engine::SweepContact& contact) const override;
    void Place(const engine::Vec3& position);

    btCollisionWorld* world_;
    btCollisionObject* object_;
    const btConvexShape* shape_;
    float height_;  // m, end to end
    bool grounded_ = false;
    mutable std::uint64_t sweeps_ = 0;
};

}  // namespace bench
