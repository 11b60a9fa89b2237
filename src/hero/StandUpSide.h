#pragma once
// Which way a resting ragdoll lies, read from its root bone: a root whose forward points no more
// than 10 degrees below the horizontal lies on its back or side, a lower one face down.
#include <string_view>

#include "engine/core/Math.h"

namespace kurokumo {

enum class StandUpSide { Front, Back };

// `rootForward` and `heroUp` are unit vectors.
StandUpSide SideToStandUpFrom(const engine::Vec3& rootForward, const engine::Vec3& heroUp);

// "Front" or "Back": the physics event's text.
std::string_view StandUpEventText(StandUpSide side);

}  // namespace kurokumo
