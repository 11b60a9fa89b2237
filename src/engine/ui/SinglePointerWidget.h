#pragma once
// A widget that one pointer at a time presses, drags and releases; a second finger on it changes
// nothing. Being switched off while pressed cancels the press.
#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

class SinglePointerWidget : public Widget {
public:
    bool Interactive() const override { return true; }
    void PointerDown(const UiPointer& pointer) final;
    void PointerMove(const UiPointer& pointer) final;
    void PointerUp(const UiPointer& pointer) final;
    void OnDisable() override;

protected:
    bool held() const { return pointer_.has_value(); }
    virtual void Pressed(const UiPointer&) {}
    virtual void Dragged(const UiPointer&) {}
    virtual void Released(const UiPointer&) {}
    virtual void Cancelled() {}

private:
    std::optional<int> pointer_;
};

}  // namespace engine
