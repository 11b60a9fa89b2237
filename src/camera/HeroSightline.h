#pragma once
// Whether the camera sees the hero: rays from points on his body to the camera, through anything
// on the camera's collision layers but the hero's own colliders. Tells the hero camera how near
// it must come for enough of him to show when a pillar or a crate stands in the way.
#include <array>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

namespace engine {
class Engine;
class Transform;
}  // namespace engine

namespace kurokumo {

class HeroSightline {
public:
    static constexpr int kPointCount = 6;

    float bodyRadius = 0.25f;          // m, the side points' offset across the view
    float keptShare = 4.0f / 6.0f;     // share of the points the camera keeps in sight
    // Share in sight from farther out before the camera eases back there: more than it keeps, so
    // it does not back off while a pillar still half hides him and jump in again.
    float backOffShare = 5.0f / 6.0f;
    int refinements = 3;               // times a pulled-in place is tested again

    // Points on the hero standing at `pivot`, `height` tall, seen along `viewDirection`.
    std::array<engine::Vec3, kPointCount> BodyPoints(const engine::Vec3& pivot, float height,
                                                     const engine::Vec3& viewDirection) const;
    // Share of `points` with nothing of `layers` between them and `eye`.
    float VisibleShare(engine::Engine& engine, const engine::Transform& hero,
                       const std::array<engine::Vec3, kPointCount>& points, const engine::Vec3& eye,
                       engine::LayerMask layers) const;
    // The farthest distance up to `distance` behind `target` along −`viewDirection` from which
    // `share` of the hero shows, `margin` short of what hid him (never below 0).
    float ClearDistance(engine::Engine& engine, const engine::Transform& hero, float height,
                        const engine::Vec3& target, const engine::Vec3& viewDirection, float distance,
                        float margin, engine::LayerMask layers, float share) const;

private:
    // The first collider between `from` and `to` that is not part of the hero, if any.
    bool Blocked(engine::Engine& engine, const engine::Transform& hero, const engine::Vec3& from,
                 const engine::Vec3& to, engine::LayerMask layers, engine::Vec3& hitPoint) const;
};

}  // namespace kurokumo
