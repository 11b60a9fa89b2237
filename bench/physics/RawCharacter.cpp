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
    const Outcome outcome = Travel(start, motion, start.y - height_ * 0.5f);
    grounded_ = outcome.grounded;
    Place(outcome.position);
}

RawCharacter::Outcome RawCharacter::Travel(const Vec3& start, const Vec3& motion, float feet) const {
    const Vec3 level(motion.x, 0.0f, motion.z);
    const bool walking = glm::length(level) > 1e-6f && motion.y <= 0.0f;
    const float fall = std::max(-motion.y, 0.0f);
    std::optional<float> stepTop;
    if (walking && stepOffset > 0.0f) stepTop = feet + stepOffset + skinWidth;
    Slid walked = Slide(start, level, true, stepTop);
    if (walked.metStep) {
        if (std::optional<Outcome> climbed = Climb(start, level, fall, feet)) return *climbed;
        walked = Slide(start, level, true);
    }
    Vec3 position = walked.position;
    if (motion.y > 0.0f) position = Slide(position, kUp * motion.y, false).position;
    if (!walking && fall <= 0.0f) return Outcome{position};
    return Land(position, fall);
}

std::optional<RawCharacter::Outcome> RawCharacter::Climb(const Vec3& start, const Vec3& level, float fall,
                                                         float feet) const {
    const float rise = Reach(start, kUp, stepOffset, nullptr);
    const Vec3 walked = Slide(start + kUp * rise, level, true).position;
    const Outcome outcome = rise + fall > 0.0f ? Land(walked, rise + fall) : Outcome{walked};
    const bool tooTall = !outcome.landed || outcome.landedAt - feet > stepOffset;
    if (!outcome.grounded && outcome.position.y > start.y + 1e-4f && tooTall) return std::nullopt;
    return outcome;
}

RawCharacter::Outcome RawCharacter::Land(const Vec3& position, float fall) const {
    const Vec3 from = position + kUp * skinWidth;
    RawHit ground;
    Outcome outcome;
    outcome.position = from - kUp * Reach(from, -kUp, fall + skinWidth, &ground);
    outcome.landed = ground.object != nullptr;
    outcome.landedAt = ground.point.y;
    outcome.grounded = outcome.landed && ground.normal.y >= std::cos(slopeLimit * kDegreesToRadians);
    return outcome;
}

RawCharacter::Slid RawCharacter::Slide(Vec3 position, Vec3 motion, bool keepLevel, std::optional<float> stepTop) const {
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
        if (stepTop && hit.point.y <= *stepTop) return {position, true};
        const float travel = std::clamp(hit.distance - skinWidth, 0.0f, length);
        position += direction * travel;
        const Vec3 rest = direction * (length - travel);
        Vec3 normal = hit.normal;
        if (keepLevel && normal.y < walkable) normal = engine::NormalizedOrZero(Vec3(normal.x, 0.0f, normal.z));
        motion = rest - normal * glm::dot(rest, normal);
    }
    return {position, false};
}

float RawCharacter::Reach(const Vec3& position, const Vec3& direction, float distance, RawHit* hit) const {
    RawHit found;
    if (!Sweep(position, direction, distance + skinWidth, found)) return distance;
    if (hit) *hit = found;
    return std::clamp(found.distance - skinWidth, 0.0f, distance);
}

bool RawCharacter::Sweep(const Vec3& from, const Vec3& direction, float distance, RawHit& hit) const {
    ++sweeps_;
    return RawCastConvex(*world_, *shape_, Upright(from), direction, distance, object_, hit);
}

void RawCharacter::Place(const Vec3& position) {
    object_->setWorldTransform(Upright(position));
    world_->updateSingleAabb(object_);
}

}  // namespace bench
