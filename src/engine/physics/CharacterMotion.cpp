#include "engine/physics/CharacterMotion.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kDegreesToRadians = 3.14159265f / 180.0f;

class Mover {
public:
    Mover(const CapsuleSweeper& sweeper, const CharacterSettings& settings, float feet)
        : sweeper_(sweeper), settings_(settings), feet_(feet),
          walkable_(std::cos(settings.slopeLimit * kDegreesToRadians)) {}

    CharacterStep Travel(const Vec3& start, const Vec3& motion) const {
        const Vec3 level(motion.x, 0.0f, motion.z);
        const bool walking = glm::length(level) > 1e-6f && motion.y <= 0.0f;
        const float fall = std::max(-motion.y, 0.0f);
        // Walk level first: most moves meet nothing or a wall, and a climb is only worth its sweeps
        // against something low enough to step onto.
        const float skin = settings_.skinWidth;
        std::optional<float> stepTop;
        if (walking && settings_.stepOffset > 0.0f) stepTop = feet_ + settings_.stepOffset + skin;
        Slid walked = Slide(start, level, true, stepTop);
        if (walked.metStep) {
            const std::optional<Landing> climbed = Climb(start, level, fall);
            if (climbed) return {climbed->position, climbed->grounded};
            walked = Slide(start, level, true);
        }
        Vec3 position = walked.position;
        if (motion.y > 0.0f) position = Slide(position, kUp * motion.y, false).position;
        if (!walking && fall <= 0.0f) return {position, false};
        const Landing landed = Land(position, fall);
        return {landed.position, landed.grounded};
    }

private:
    struct Landing {
        Vec3 position{0.0f};
        bool grounded = false;
        bool landed = false;
        float landedAt = 0.0f;  // m, height of the point it came down on (if any)
    };
    struct Slid {
        Vec3 position{0.0f};
        bool metStep = false;  // stopped at something low enough to climb onto
    };

    // Rises by the step height, walks, comes down again; none if that climbed onto nothing low enough.
    std::optional<Landing> Climb(const Vec3& start, const Vec3& level, float fall) const {
        const float rise = Reach(start, kUp, settings_.stepOffset);
        const Vec3 walked = Slide(start + kUp * rise, level, true).position;
        const Landing landing = rise + fall > 0.0f ? Land(walked, rise + fall) : Landing{walked};
        // Rising is only right when what it came down on is within step height of its feet.
        const bool tooTall = !landing.landed || landing.landedAt - feet_ > settings_.stepOffset;
        if (!landing.grounded && landing.position.y > start.y + 1e-4f && tooTall) return std::nullopt;
        return landing;
    }

    Landing Land(const Vec3& position, float fall) const {
        // Probe from a skin width up, so ground that it touches or has sunk into a little is still
        // met rather than passed over as something it starts in.
        const float skin = settings_.skinWidth;
        const Vec3 from = position + kUp * skin;
        const float drop = fall + skin;
        SweepContact ground;
        if (!sweeper_.Sweep(from, -kUp, drop + skin, ground)) return {from - kUp * drop};
        Landing landing;
        landing.position = from - kUp * std::clamp(ground.distance - skin, 0.0f, drop);
        landing.landed = true;
        landing.landedAt = ground.point.y;
        landing.grounded = ground.normal.y >= walkable_;
        return landing;
    }

    // Stops at the first hit no higher than `stepTop` (m, world height), if one is given.
    Slid Slide(Vec3 position, Vec3 motion, bool keepLevel, std::optional<float> stepTop = std::nullopt) const {
        const float skin = settings_.skinWidth;
        for (int i = 0; i < kSlideIterations; ++i) {
            const float length = glm::length(motion);
            if (length < 1e-6f) break;
            const Vec3 direction = motion / length;
            SweepContact hit;
            if (!sweeper_.Sweep(position, direction, length + skin, hit)) {
                position += motion;
                break;
            }
            if (stepTop && hit.point.y <= *stepTop) return {position, true};
            const float travel = std::clamp(hit.distance - skin, 0.0f, length);
            position += direction * travel;
            const Vec3 rest = direction * (length - travel);
            Vec3 normal = hit.normal;
            // Walls and steep slopes turn the walk aside instead of lifting it.
            if (keepLevel && normal.y < walkable_) normal = NormalizedOrZero(Vec3(normal.x, 0.0f, normal.z));
            motion = rest - normal * glm::dot(rest, normal);
        }
        return {position, false};
    }

    // How far it gets along `direction`, up to `distance` (m).
    float Reach(const Vec3& position, const Vec3& direction, float distance) const {
        const float skin = settings_.skinWidth;
        SweepContact contact;
        if (!sweeper_.Sweep(position, direction, distance + skin, contact)) return distance;
        return std::clamp(contact.distance - skin, 0.0f, distance);
    }

    const CapsuleSweeper& sweeper_;
    const CharacterSettings& settings_;
    float feet_;      // m, height of the capsule's bottom before the move
    float walkable_;  // cosine of the slope limit
};

}  // namespace

CharacterStep MoveCharacter(const CapsuleSweeper& sweeper, const CharacterSettings& settings, const Vec3& start,
                            float halfHeight, const Vec3& motion) {
    return Mover(sweeper, settings, start.y - halfHeight).Travel(start, motion);
}

}  // namespace engine
