#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr int kSlideIterations = 4;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;
}  // namespace

ColliderShape CharacterController::shape() const { return ColliderShape::Capsule(center, radius, height, 1); }

void CharacterController::Move(const Vec3& motion) {
    Transform& body = transform();
    const Vec3 origin = body.position();
    const float dt = time().deltaTime;
    grounded_ = false;
    if (!world()) {
        body.SetPosition(origin + motion);
        velocity_ = dt > 0.0f ? motion / dt : Vec3(0.0f);
        return;
    }
    const Vec3 start = origin + body.rotation() * (center * body.lossyScale());
    Vec3 position = start;
    const Vec3 level(motion.x, 0.0f, motion.z);
    // Rise by the step height first, walk, then come down again: small steps are climbed.
    const float climb = stepOffset > 0.0f && glm::length(level) > 1e-6f && motion.y <= 0.0f
                            ? Reach(position, kUp, stepOffset, nullptr)
                            : 0.0f;
    position += kUp * climb;
    position = Slide(position, level, true);
    if (motion.y > 0.0f) position = Slide(position, kUp * motion.y, false);
    const float fall = climb + std::max(-motion.y, 0.0f);
    if (fall > 0.0f) {
        Vec3 normal(0.0f);
        const float dropped = Reach(position, -kUp, fall, &normal);
        position -= kUp * dropped;
        grounded_ = dropped < fall && normal.y >= std::cos(slopeLimit * kDegreesToRadians);
    }
    body.SetPosition(origin + (position - start));
    velocity_ = dt > 0.0f ? (position - start) / dt : Vec3(0.0f);
    world()->PlaceController(*this);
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

float CharacterController::Reach(const Vec3& position, const Vec3& direction, float distance, Vec3* normal) const {
    RaycastHit hit;
    if (!world()->SweepController(*this, position, direction, distance + skinWidth, hit)) return distance;
    if (normal) *normal = hit.normal;
    return std::clamp(hit.distance - skinWidth, 0.0f, distance);
}

}  // namespace engine
