/*
 * Maps a pointer's place along the slider to a value and back to a fill and handle. Pointer input
 * goes through Follow to SetValue, which clamps, stores and announces the value, while drawing
 * reads it back as a fraction.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::Describe(FieldList<Slider>& fields) {
    DescribeLayout(fields);
    fields.field("interactable", &Slider::interactable)
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::value_)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("background", &Slider::background)
        .field("fill", &Slider::fill)
        .field("handle", &Slider::handle)
        .field("backgroundColor", &Slider::backgroundColor)
        .field("fillColor", &Slider::fillColor);
}

// The ends may be given in either order, and NaN or infinity gives the low end. With whole
// numbers, 0.5 to 3.5 allows 1 to 3, while 0.2 to 0.8 yields 0.2.
float Slider::Clamped(float value) const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    value = std::isfinite(value) ? std::clamp(value, low, high) : low;
    // A range holding no whole number keeps its low end.
    if (wholeNumbers) value = std::ceil(low) <= std::floor(high) ? std::clamp(std::round(value), std::ceil(low), std::floor(high)) : low;
    return value;
}

void Slider::SetValue(float value) {
    value = Clamped(value);
    // Dragging within one whole-number step therefore raises nothing.
    if (value == value_) return;
    value_ = value;
    valueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Reversed ends work: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Draw(UiPainter& painter) const {
    const ScreenRect rect = screenRect();
    const float t = normalizedValue();
    painter.Quad(rect, background, backgroundColor);
    const ScreenRect filled{rect.min, {rect.min.x + rect.size().x * t, rect.max.y}};
    // The image is cropped to the same fraction, so it is revealed rather than squeezed.
    if (t > 0.0f) painter.Quad(filled, fill, fillColor, {Vec2(0.0f), Vec2(t, 1.0f)});
    if (handle) {
        const float side = rect.size().y;
        const Vec2 centre{filled.max.x, rect.center().y};
        painter.Quad({centre - side * 0.5f, centre + side * 0.5f}, handle, kWhite);
    }
}

void Slider::Follow(const UiPointer& pointer) {
    const ScreenRect rect = screenRect();
    const float width = rect.size().x;
    // A pointer at 150 on a slider from 100 to 300 gives 0.25; zero width gives the minValue end.
    const float t = width > 0.0f ? std::clamp((pointer.position.x - rect.min.x) / width, 0.0f, 1.0f) : 0.0f;
    SetValue(minValue + (maxValue - minValue) * t);
}

}  // namespace engine
