#include "hero/StandUpSide.h"

#include <algorithm>
#include <cmath>

namespace kurokumo {

namespace {
constexpr float kBackAngle = 40.0f;  // degrees between (forward - up) and forward, 45 at level
}

StandUpSide SideToStandUpFrom(const engine::Vec3& rootForward, const engine::Vec3& heroUp) {
    const engine::Vec3 difference = rootForward - heroUp;
    const float length = glm::length(difference);
    // Forward exactly along up leaves no angle to measure: he lies on his back.
    if (length < 1e-5f) return StandUpSide::Back;
    const float cosine = glm::dot(difference / length, rootForward) / std::max(glm::length(rootForward), 1e-6f);
    const float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
    // The boundary itself (10 degrees below level) counts as lying on the back; a float a hair
    // below 40 there must not flip it.
    return angle >= kBackAngle - 1e-3f ? StandUpSide::Back : StandUpSide::Front;
}

std::string_view StandUpEventText(StandUpSide side) { return side == StandUpSide::Back ? "Back" : "Front"; }

}  // namespace kurokumo
