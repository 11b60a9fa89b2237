/*
 * Maps a level number to the fixed switches that turn the shared scene into that level, and gives
 * the test start its start point. Each case builds a fresh LevelSetup, so a field left out keeps
 * the struct's default. A pack list names only the packs it switches; it says nothing about the
 * others.
 */
#include "game/LevelSetup.h"

namespace kurokumo {

std::optional<LevelSetup> SetupOfLevel(int level) {
    using engine::Color32;
    const engine::Color bright = Color32(255, 255, 255, 255);
    const engine::Color dim = Color32(250, 250, 250, 250);
    switch (level) {
        case 1:
            return LevelSetup{.swordProps = false, .startPoint = 0,
                              .packs = {{0, true}, {1, false}, {2, false}, {3, false}},
                              .ambient = Color32(216, 216, 216, 250)};
        case 2:
            // Pack 0 stands in both lists: on before the hero is placed, then off, so merging the
            // lists would lose the first step.
            return LevelSetup{.packsBeforePlacing = {{0, true}}, .startPoint = 1,
                              .packs = {{0, false}, {1, true}, {2, false}, {3, false}},
                              .ambient = Color32(140, 140, 255, 255), .night = true};
        case 3:
            return LevelSetup{.startPoint = 2, .packs = {{0, false}, {1, false}, {2, true}, {3, false}}, .ambient = bright};
        case 4:
            return LevelSetup{.startPoint = 3, .packs = {{0, false}, {1, false}, {2, false}, {3, true}}, .ambient = bright};
        case 5:
            return LevelSetup{.startPoint = 4, .packs = {{0, false}, {1, false}, {2, false}, {3, true}}, .ambient = dim};
        case 6:
            return LevelSetup{.startPoint = 5, .packs = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}},
                              .ambient = dim};
        case 7:
            return LevelSetup{.startPoint = 6, .packs = {{0, false}, {1, false}, {2, false}, {3, true}}, .ambient = dim};
        case 8:
            return LevelSetup{.startPoint = 7,
                              .packs = {{0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, true}},
                              .ambient = dim};
        default:
            return std::nullopt;
    }
}

int TestStartPoint(int selectedLevel) {
    // Selectors 5 to 8 give points 0 to 3; 4 or 9 gives the fallback, 4.
    return selectedLevel >= 5 && selectedLevel <= 8 ? selectedLevel - 5 : kFallbackStartPoint;
}

}  // namespace kurokumo
