#pragma once
// What a climbable scene object is, told by its name. Each kind's object keeps its pivot on the
// edge line, local x along the edge (ends at x = ±0.5), y up and z from the hanging hero into the
// wall, with unit y and z scale; a wall panel's pivot lies on its top line, behind its front face.
#include <string_view>

namespace kurokumo {

enum class ClimbObjectKind {
    Edge,          // "climbObject"
    OverhangEdge,  // "climbObjectOh"
    Top,           // "climbObjectTop"
    OverhangTop,   // "climbObjectTopOh"
    Wall,          // "climbWall"
    Area,          // "climbArea"
    Ledge,         // "climbLedge"
    Other,
};

ClimbObjectKind ClimbObjectKindOf(std::string_view name);

// An edge to hang from, of any of the four edge kinds.
bool IsEdge(ClimbObjectKind kind);
// A top edge: from it the hero pulls up on top.
bool IsTop(ClimbObjectKind kind);

}  // namespace kurokumo
