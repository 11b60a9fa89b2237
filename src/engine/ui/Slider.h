#pragma once
// A horizontal slider: pressing or dragging along it sets its value between `minValue` and
// `maxValue`; every change raises `valueChanged` with the new value.
#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/SinglePointerWidget.h"

namespace engine {

class Slider : public SinglePointerWidget {
public:
    bool interactable = true;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Sprite background;
    Sprite fill;
    Sprite handle;
    Color backgroundColor = Color32(60, 60, 60);
    Color fillColor = kWhite;

    Event<float> valueChanged;

    static void Describe(FieldList<Slider>& fields);

    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers); raises valueChanged when it changes.
    void SetValue(float value);
    // Where the value sits along the slider, 0..1.
    float normalizedValue() const;

    void Awake() override { value_ = Clamped(value_); }
    void Draw(UiPainter& painter) const override;
    bool Interactive() const override { return interactable; }

private:
    void Pressed(const UiPointer& pointer) override { Follow(pointer); }
    void Dragged(const UiPointer& pointer) override { Follow(pointer); }
    void Follow(const UiPointer& pointer);
    float Clamped(float value) const;

    float value_ = 0.0f;
};

}  // namespace engine
