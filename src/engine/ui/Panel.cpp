/*
 * Shows, hides and draws a group of widgets through its object's active state.
 */
#include "engine/ui/Panel.h"

#include "engine/core/GameObject.h"

namespace engine {

void Panel::Describe(FieldList<Panel>& fields) {
    DescribeLayout(fields);
    fields.field("background", &Panel::background).field("color", &Panel::color);
}

void Panel::Show(bool shown) { gameObject().SetActive(shown); }

// False as well when a parent is inactive, even after Show(true).
bool Panel::isShown() const { return gameObject().activeInHierarchy(); }

void Panel::Draw(UiPainter& painter) const {
    if (background || color.a > 0.0f) painter.Quad(screenRect(), background, color);
}

}  // namespace engine
