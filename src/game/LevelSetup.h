#pragma once
// What each of the eight levels switches when the game scene turns into it.
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/Color.h"

namespace kurokumo {

struct LevelSetup {
    using Packs = std::vector<std::pair<int, bool>>;  // pack index and whether it goes on, in this order

    bool swordProps = true;
    Packs packsBeforePlacing = {};  // switched before the hero is placed
    int startPoint = 0;
    Packs packs = {};
    engine::Color ambient = engine::kWhite;
    bool night = false;  // level 2's sky, fog and camera background
};

inline constexpr int kLevelCount = 8;
inline constexpr int kFallbackStartPoint = 4;  // a level outside 1..8, and the test start's default

// The set-up of a level 1..8; none for any other value.
std::optional<LevelSetup> SetupOfLevel(int level);

// The start point of the test start for its selector.
int TestStartPoint(int selectedLevel);

}  // namespace kurokumo
