#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int kSlideIterations = 4;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
}  // namespace

void CharacterController::Describe(FieldList<CharacterController>& fields) {
    DescribeCollider(fields);
    fields.field("center", &CharacterController::center)
        .field("radius", &CharacterController::radius)
        .positive()
        .field("height", &CharacterController::height)
        .positive()
        .field("slopeLimit", &CharacterController::slopeLimit)
        .field("stepOffset", &CharacterController::stepOffset)
        .field("skinWidth", &CharacterController::skinWidth);
}

ColliderShape CharacterController::shape() const { return ColliderShape::Capsule(center, radius, height, 1); }

void CharacterController::Move(const Vec3& motion) {
    Transform& body = transform();
    const Vec3 origin = body.position();
    const float dt = time().deltaTime;
    if (!world()) {
        body.SetPosition(origin + motion);
        grounded_ = false;
        velocity_ = dt > 0.0f ? motion / dt : Vec3(0.0f);
        return;
    }
    world()->SyncController(*this);
    const Vec3 start = origin + body.rotation() * (center * body.lossyScale());
    const bool walking = glm::length(Vec3(motion.x, 0.0f, motion.z)) > 1e-6f && motion.y <= 0.0f;
    Outcome outcome = Attempt(start, motion, walking ? stepOffset : 0.0f);
    // Rising is only right when what it came down on is within step height of its feet.
    const float feet = start.y - shape().Scaled(body.lossyScale()).height * 0.5f;
    const bool tooTall = !outcome.landed || outcome.landedAt - feet > stepOffset;
    if (walking && !outcome.grounded && outcome.position.y > start.y + 1e-4f && tooTall) {
        outcome = Attempt(start, motion, 0.0f);
    }
    grounded_ = outcome.grounded;
    body.SetPosition(origin + (outcome.position - start));
    velocity_ = dt > 0.0f ? (outcome.position - start) / dt : Vec3(0.0f);
    world()->SyncController(*this);
}

CharacterController::Outcome CharacterController::Attempt(const Vec3& start, const Vec3& motion, float climb) const {
    Outcome outcome;
    // Rise by the step height first, walk, then come down again: small steps are climbed.
    const float rise = climb > 0.0f ? Reach(start, kUp, climb, nullptr) : 0.0f;
    Vec3 position = Slide(start + kUp * rise, Vec3(motion.x, 0.0f, motion.z), true);
    if (motion.y > 0.0f) position = Slide(position, kUp * motion.y, false);
    const float fall = rise + std::max(-motion.y, 0.0f);
    if (fall > 0.0f) {
        RaycastHit ground;
        const float dropped = Reach(position, -kUp, fall, &ground);
        position -= kUp * dropped;
        outcome.landed = ground.collider != nullptr;
        outcome.landedAt = ground.point.y;
        outcome.grounded = outcome.landed && ground.normal.y >= std::cos(slopeLimit * kDegreesToRadians);
    }
    outcome.position = position;
    return outcome;
}

Vec3 CharacterController::Slide(Vec3 position, Vec3 motion, bool keepLevel) const {
    const float walkable = std::cos(slopeLimit * kDegreesToRadians);
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-6f) break;
        const Vec3 direction = motion / length;
        RaycastHit hit;
        if (!world()->SweepController(*this, position, direction, length + skinWidth, hit)) {
            position += motion;
            break;
        }
        const float travel = std::clamp(hit.distance - skinWidth, 0.0f, length);
        position += direction * travel;
        const Vec3 rest = direction * (length - travel);
        Vec3 normal = hit.normal;
        // Walls and steep slopes turn the walk aside instead of lifting it.
        if (keepLevel && normal.y < walkable) normal = NormalizedOrZero(Vec3(normal.x, 0.0f, normal.z));
        motion = rest - normal * glm::dot(rest, normal);
    }
    return position;
}

float CharacterController::Reach(const Vec3& position, const Vec3& direction, float distance, RaycastHit* hit) const {
    RaycastHit found;
    if (!world()->SweepController(*this, position, direction, distance + skinWidth, found)) return distance;
    if (hit) *hit = found;
    return std::clamp(found.distance - skinWidth, 0.0f, distance);
}

}  // namespace engine
