#pragma once
// A material in a content file is written as its colour, [r, g, b] or [r, g, b, a] in 0..1; it is
// lit, one-sided and untextured.
#include "engine/content/ValueReaders.h"
#include "engine/render/Material.h"

namespace engine {

template <>
struct ValueReader<Material> {
    static ReadError Read(const ContentValue& value, Material& out, FieldReadContext& context);
};

}  // namespace engine
