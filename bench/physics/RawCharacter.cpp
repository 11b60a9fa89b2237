#include "RawCharacter.h"

#include <algorithm>
#include <cmath>

#include "RawQueries.h"

namespace bench {

namespace {

using engine::kUp;
using engine::Vec3;

constexpr int kSlideIterations = 4;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

btTransform Upright(const Vec3& at) { return btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)); }

}  // namespace

RawCharacter::RawCharacter(btCollisionWorld& world, btCollisionObject& object, const btConvexShape& shape, float height)
    : world_(&world), object_(&object), shape_(&shape), height_(height) {}

Vec3 RawCharacter::position() const {
    const btVector3& origin = object_->getWorldTransform().getOrigin();
    return {origin.x(), origin.y(), origin.z()};
}

void RawCharacter::Move(const Vec3& motion) {
    const Vec3 start = position();
    const bool walking = glm::length(Vec3(motion.x, 0.0f, motion.z)) > 1e-6f && motion.y <= 0.0f;
    Outcome outcome = Attempt(start, motion, walking ? stepOffset : 0.0f);
    // Rising is only right when what it came down on is within step height of its feet.
    const float feet = start.y - height_ * 0.5f;
    const bool tooTall = !outcome.landed || outcome.landedAt - feet > stepOffset;
    if (walking && !outcome.grounded && outcome.position.y > start.y + 1e-4f && tooTall) {
        outcome = Attempt(start, motion, 0.0f);
    }
    grounded_ = outcome.grounded;
    Place(outcome.position);
}

RawCharacter::Outcome RawCharacter::Attempt(const Vec3& start, const Vec3& motion, float climb) const {
    Outcome outcome;
    const float rise = climb > 0.0f ? Reach(start, kUp, climb, nullptr) : 0.0f;
    Vec3 position = Slide(start + kUp * rise, Vec3(motion.x, 0.0f, motion.z), true);
    if (motion.y > 0.0f) position = Slide(position, kUp * motion.y, false);
    const float fall = rise + std::max(-motion.y, 0.0f);
    if (fall > 0.0f) {
        RawHit ground;
        position -= kUp * Reach(position, -kUp, fall, &ground);
        outcome.landed = ground.object != nullptr;
        outcome.landedAt = ground.point.y;
        outcome.grounded = outcome.landed && ground.normal.y >= std::cos(slopeLimit * kDegreesToRadians);
    }
    outcome.position = position;
    return outcome;
}

Vec3 RawCharacter::Slide(Vec3 position, Vec3 motion, bool keepLevel) const {
    const float walkable = std::cos(slopeLimit * kDegreesToRadians);
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-6f) break;
        const Vec3 direction = motion / length;
        RawHit hit;
        if (!Sweep(position, direction, length + skinWidth, hit)) {
            position += motion;
            break;
        }
        const float travel = std::clamp(hit.distance - skinWidth, 0.0f, length);
        position += direction * travel;
        const Vec3 rest = direction * (length - travel);
        Vec3 normal = hit.normal;
        // Walls and steep slopes turn the walk aside instead of lifting it.
        if (keepLevel && normal.y < walkable) normal = engine::NormalizedOrZero(Vec3(normal.x, 0.0f, normal.z));
        motion = rest - normal * glm::dot(rest, normal);
    }
    return position;
}

float RawCharacter::Reach(const Vec3& position, const Vec3& direction, float distance, RawHit* hit) const {
    RawHit found;
    if (!Sweep(position, direction, distance + skinWidth, found)) return distance;
    if (hit) *hit = found;
    return std::clamp(found.distance - skinWidth, 0.0f, distance);
}

bool RawCharacter::Sweep(const Vec3& from, const Vec3& direction, float distance, RawHit& hit) const {
    return RawCastConvex(*world_, *shape_, Upright(from), direction, distance, object_, hit);
}

void RawCharacter::Place(const Vec3& position) {
    object_->setWorldTransform(Upright(position));
    world_->updateSingleAabb(object_);
}

}  // namespace bench
