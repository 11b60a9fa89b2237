#pragma once
// The follow target of the spacing walk: the spot around the hero nearest a ninja that no other
// near ninja is already heading for. Each ninja rings the hero with spots of its own, so a spot
// counts as taken when another ninja's target stands on the same place.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace kurokumo {

inline constexpr float kSameSpot = 0.25f;  // m between two targets that are one place

// Null when every spot is taken (or there are none).
engine::GameObject* NearestFreeSpot(const std::vector<engine::Ref<engine::GameObject>>& spots,
                                    const engine::Vec3& from, const std::vector<engine::Vec3>& taken);

}  // namespace kurokumo
