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
        .field("height", &CharacterController::height)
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
    const Vec3 scale = body.lossyScale();
    const Vec3 start = origin + body.rotation() * (center * scale);
    const float feet = start.y - shape().Scaled(scale).height * 0.5f;
    const Outcome outcome = Travel(start, motion, feet);
    grounded_ = outcome.grounded;
    body.SetPosition(origin + (outcome.position - start));
    velocity_ = dt > 0.0f ? (outcome.position - start) / dt : Vec3(0.0f);
    world()->SyncController(*this);
}

CharacterController::Outcome CharacterController::Travel(const Vec3& start, const Vec3& motion, float feet) const {
    const Vec3 level(motion.x, 0.0f, motion.z);
    const bool walking = glm::length(level) > 1e-6f && motion.y <= 0.0f;
    const float fall = std::max(-motion.y, 0.0f);
    // Walk level first: most moves meet nothing or a wall, and a climb is only worth its sweeps
    // against something low enough to step onto.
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

std::optional<CharacterController::Outcome> CharacterController::Climb(const Vec3& start, const Vec3& level,
                                                                       float fall, float feet) const {
    const float rise = Reach(start, kUp, stepOffset, nullptr);
    const Vec3 walked = Slide(start + kUp * rise, level, true).position;
    const Outcome outcome = rise + fall > 0.0f ? Land(walked, rise + fall) : Outcome{walked};
    // Rising is only right when what it came down on is within step height of its feet.
    const bool tooTall = !outcome.landed || outcome.landedAt - feet > stepOffset;
    if (!outcome.grounded && outcome.position.y > start.y + 1e-4f && tooTall) return std::nullopt;
    return outcome;
}

CharacterController::Outcome CharacterController::Land(const Vec3& position, float fall) const {
    // Probe from a skin width up, so ground that it touches or has sunk into a little is still met
    // rather than passed over as a start overlap.
    const Vec3 from = position + kUp * skinWidth;
    RaycastHit ground;
    Outcome outcome;
    outcome.position = from - kUp * Reach(from, -kUp, fall + skinWidth, &ground);
    outcome.landed = ground.collider != nullptr;
    outcome.landedAt = ground.point.y;
    outcome.grounded = outcome.landed && ground.normal.y >= std::cos(slopeLimit * kDegreesToRadians);
    return outcome;
}

CharacterController::Slid CharacterController::Slide(Vec3 position, Vec3 motion, bool keepLevel,
                                                     std::optional<float> stepTop) const {
    const float walkable = std::cos(slopeLimit * kDegreesToRadians);
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(motion);
        if (length < 1e-6f) break;
        const Vec3 direction = motion / length;
        RaycastHit hit;
        if (!Sweep(position, direction, length + skinWidth, hit)) {
            position += motion;
            break;
        }
        if (stepTop && hit.point.y <= *stepTop) return {position, true};
        const float travel = std::clamp(hit.distance - skinWidth, 0.0f, length);
        position += direction * travel;
        const Vec3 rest = direction * (length - travel);
        Vec3 normal = hit.normal;
        // Walls and steep slopes turn the walk aside instead of lifting it.
        if (keepLevel && normal.y < walkable) normal = NormalizedOrZero(Vec3(normal.x, 0.0f, normal.z));
        motion = rest - normal * glm::dot(rest, normal);
    }
    return {position, false};
}

float CharacterController::Reach(const Vec3& position, const Vec3& direction, float distance, RaycastHit* hit) const {
    RaycastHit found;
    if (!Sweep(position, direction, distance + skinWidth, found)) return distance;
    if (hit) *hit = found;
    return std::clamp(found.distance - skinWidth, 0.0f, distance);
}

bool CharacterController::Sweep(const Vec3& from, const Vec3& direction, float distance, RaycastHit& hit) const {
    ++sweeps_;
    return world()->SweepController(*this, from, direction, distance, hit);
}

}  // namespace engine
