#pragma once
// Lets keyboard and controller players use the buttons under its object: the arrow keys (or WASD,
// or the left stick) move a highlight to the nearest button in that direction and Enter (or the
// jump button, a controller's A) presses it. Only buttons a click could reach take part, so a
// dialog shown over a menu keeps the highlight inside the dialog.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

template <class T>
class FieldList;
class Button;

class ButtonNavigation : public Component {
public:
    float threshold = 0.5f;  // axis value that counts as a push

    void Update() override;
    void OnDisable() override { Focus(nullptr); }

    Button* focused() const { return focused_.get(); }

    static void Describe(FieldList<ButtonNavigation>& fields);

private:
    std::vector<Button*> Reachable() const;
    void Focus(Button* button);
    Vec2 PushedDirection();

    Ref<Button> focused_;
    Vec2 held_{0.0f};  // the direction pushed last frame, so one push moves one step
};

}  // namespace engine
