/*
 * Registers the canvas's fields and computes its scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::Describe(FieldList<Canvas>& fields) {
    fields.field("referenceResolution", &Canvas::referenceResolution).field("sortOrder", &Canvas::sortOrder);
}

float Canvas::ScaleFor(Vec2 reference, Vec2 screen) {
    // Avoids dividing by zero. A 2400×1080 screen over 1920×1080 gives min(1.25, 1) = 1.
    reference = glm::max(reference, Vec2(1.0f));
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

}  // namespace engine
