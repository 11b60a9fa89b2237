/*
 * Sorts objects into climb kinds by exact, case-sensitive name and groups the edge kinds, which
 * HeroClimb uses to decide how a hit is caught.
 */
#include "hero/ClimbObject.h"

namespace kurokumo {

ClimbObjectKind ClimbObjectKindOf(std::string_view name) {
    if (name == "climbObject") return ClimbObjectKind::Edge;
    if (name == "climbObjectOh") return ClimbObjectKind::OverhangEdge;
    if (name == "climbObjectTop") return ClimbObjectKind::Top;
    if (name == "climbObjectTopOh") return ClimbObjectKind::OverhangTop;
    if (name == "climbWall") return ClimbObjectKind::Wall;
    if (name == "climbArea") return ClimbObjectKind::Area;
    if (name == "climbLedge") return ClimbObjectKind::Ledge;
    // A name with a suffix, such as "climbObject (1)", ends here too, and HeroClimb does not catch
    // it.
    return ClimbObjectKind::Other;
}

bool IsEdge(ClimbObjectKind kind) {
    return kind == ClimbObjectKind::Edge || kind == ClimbObjectKind::OverhangEdge || IsTop(kind);
}

bool IsTop(ClimbObjectKind kind) { return kind == ClimbObjectKind::Top || kind == ClimbObjectKind::OverhangTop; }

}  // namespace kurokumo
