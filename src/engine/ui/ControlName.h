#pragma once
// A button or key named in content for an on-screen control: a button name of the input
// vocabulary ("Jump", "Fire1", "X") or else a key name ("E", "LeftShift", "Alpha1").
#include "engine/content/ValueReaders.h"
#include "engine/input/Control.h"

namespace engine {

struct ControlName {
    Control control = KeyCode::Space;
};

template <>
struct ValueReader<ControlName> {
    static ReadError Read(const ContentValue& value, ControlName& out, FieldReadContext& context);
};

}  // namespace engine
