/*
 * Scans the spots once and keeps the nearest one that still exists and that nobody in the taken
 * list holds.
 */
#include "enemies/SpotChoice.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"

namespace kurokumo {

engine::GameObject* NearestFreeSpot(const std::vector<engine::Ref<engine::GameObject>>& spots,
                                    const engine::Vec3& from, const std::vector<engine::Vec3>& taken) {
    engine::GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (const engine::Ref<engine::GameObject>& spot : spots) {
        engine::GameObject* candidate = spot.get();
        if (!candidate) continue;
        const engine::Vec3 place = candidate->transform().position();
        // With the 0.25 m limit, a target 0.2 m from this spot holds it, while one 0.3 m away does
        // not.
        const bool held = std::any_of(taken.begin(), taken.end(),
                                      [&](const engine::Vec3& other) { return glm::distance(other, place) < kSameSpot; });
        if (held) continue;
        const float distance = glm::distance(place, from);
        // Strictly less, so of two equally near spots the earlier in the list wins.
        if (distance < bestDistance) best = candidate, bestDistance = distance;
    }
    return best;
}

}  // namespace kurokumo
