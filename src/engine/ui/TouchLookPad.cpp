#include "engine/ui/TouchLookPad.h"

#include "engine/core/Engine.h"
#include "engine/input/InputNames.h"
#include "engine/input/Pointers.h"
#include "engine/input/TouchInput.h"

namespace engine {

void TouchLookPad::Describe(FieldList<TouchLookPad>& fields) {
    DescribeLayout(fields);
    fields.field("sensitivity", &TouchLookPad::sensitivity);
}

void TouchLookPad::Dragged(const UiPointer& pointer) {
    // In reference pixels, so a swipe across the same share of any screen turns as far.
    const Vec2 moved = (pointer.position - last_) / scale();
    last_ = pointer.position;
    TouchInput& touch = engine().Service<Pointers>().touchInput();
    touch.AddDelta(input_names::kMouseX, moved.x * sensitivity);
    touch.AddDelta(input_names::kMouseY, -moved.y * sensitivity);
}

}  // namespace engine
