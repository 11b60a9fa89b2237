/*
 * Judges how much of the hero shows by casting from six body points towards the camera.
 * ClearDistance places the eye, counts the points that Blocked reports as hidden, and moves the
 * eye in front of just enough of the hiding surfaces before testing again. It keeps no state
 * between calls, so the caller does any easing over time.
 */
#include "camera/HeroSightline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace kurokumo {

using engine::Vec3;

namespace {
constexpr float kHeights[] = {0.15f, 0.4f, 0.65f, 0.85f};  // share of the hero's height, feet to head
constexpr float kSideHeight = 0.5f;                       // share of the height of the side points
constexpr int kSkipsOfOwnColliders = 4;                   // sword, limbs: the hero never hides himself
constexpr float kStepPastHit = 0.01f;                     // m
}  // namespace

std::array<Vec3, HeroSightline::kPointCount> HeroSightline::BodyPoints(const Vec3& pivot, float height,
                                                                      const Vec3& viewDirection) const {
    // A horizontal sideways offset. Looking straight up or down leaves no such direction, and both
    // side points then fall together on the body's axis.
    const Vec3 across = engine::NormalizedOrZero(glm::cross(engine::kUp, viewDirection)) * bodyRadius;
    std::array<Vec3, kPointCount> points{};
    std::size_t i = 0;
    for (float share : kHeights) points[i++] = pivot + Vec3(0.0f, share * height, 0.0f);
    points[i++] = pivot + Vec3(0.0f, kSideHeight * height, 0.0f) + across;
    points[i] = pivot + Vec3(0.0f, kSideHeight * height, 0.0f) - across;
    return points;
}

// When a cast meets the hero's own collider, it restarts 1 cm beyond the hit. After five casts
// that met only his own colliders the line counts as clear. hitPoint is written only when the
// result is true.
bool HeroSightline::Blocked(engine::Engine& engine, const engine::Transform& hero, const Vec3& from, const Vec3& to,
                            engine::LayerMask layers, Vec3& hitPoint) const {
    Vec3 start = from;
    for (int skip = 0; skip <= kSkipsOfOwnColliders; ++skip) {
        engine::RaycastHit hit;
        // Cast from the hero outwards: a collider holding the start (his own body) is not met.
        if (!engine::Physics::Linecast(engine, start, to, hit, layers)) return false;
        const bool own = hit.transform && (hit.transform == &hero || hit.transform->IsChildOf(hero));
        if (!own) {
            hitPoint = hit.point;
            return true;
        }
        start = hit.point + engine::NormalizedOrZero(to - from) * kStepPastHit;
    }
    return false;
}

// Shares the Blocked test with ClearDistance, so own colliders don't count here either; four clear
// points out of six give 0.67.
float HeroSightline::VisibleShare(engine::Engine& engine, const engine::Transform& hero,
                                  const std::array<Vec3, kPointCount>& points, const Vec3& eye,
                                  engine::LayerMask layers) const {
    int visible = 0;
    Vec3 unused;
    for (const Vec3& point : points) visible += Blocked(engine, hero, point, eye, layers, unused) ? 0 : 1;
    return static_cast<float>(visible) / static_cast<float>(kPointCount);
}

float HeroSightline::ClearDistance(engine::Engine& engine, const engine::Transform& hero, float height,
                                   const Vec3& target, const Vec3& viewDirection, float distance, float margin,
                                   engine::LayerMask layers, float share) const {
    const auto points = BodyPoints(hero.position(), height, viewDirection);
    // The small subtraction keeps float rounding from adding a point: 4/6 of 6 may come out just
    // above 4, which ceil would make 5.
    const int wanted = static_cast<int>(std::ceil(share * kPointCount - 1e-4f));
    for (int attempt = 0; attempt <= refinements && distance > 0.0f; ++attempt) {
        const Vec3 eye = target - viewDirection * distance;
        // How far behind the look-at point each hiding surface stands.
        std::array<float, kPointCount> hiders{};
        int hidden = 0;
        for (const Vec3& point : points) {
            Vec3 hit;
            if (Blocked(engine, hero, point, eye, layers, hit)) hiders[hidden++] = glm::dot(target - hit, viewDirection);
        }
        if (kPointCount - hidden >= wanted) return distance;
        // Farthest first; a handful of values.
        for (int i = 1; i < hidden; ++i) {
            for (int j = i; j > 0 && hiders[static_cast<std::size_t>(j - 1)] < hiders[static_cast<std::size_t>(j)]; --j) {
                std::swap(hiders[static_cast<std::size_t>(j - 1)], hiders[static_cast<std::size_t>(j)]);
            }
        }
        // Come in front of just as many of them as the wanted share needs.
        const float inFront = hiders[static_cast<std::size_t>(hidden - (kPointCount - wanted) - 1)] - margin;
        distance = std::clamp(inFront, 0.0f, distance - margin);
    }
    return std::max(distance, 0.0f);
}

}  // namespace kurokumo
