/*
 * Builds a material from a content value's colour, taking three numbers as opaque and leaving any
 * other form to the Color reader.
 */
#include "engine/render/MaterialReader.h"

namespace engine {

ReadError ValueReader<Material>::Read(const ContentValue& value, Material& out, FieldReadContext& context) {
    Color color = kWhite;
    const auto size = value.ListSize();
    if (size == 3u) {
        Vec3 rgb{1.0f};
        if (auto error = ReadValue(value, rgb, context)) return error;
        color = Color(rgb, 1.0f);
    } else if (auto error = ReadValue(value, color, context)) {
        return "expected a colour of 3 or 4 numbers, got " + value.Describe();
    }
    // Reached only after a successful read, so a failure leaves `out` as it was; the reset drops
    // an old texture.
    out = Material{};
    out.color = color;
    return std::nullopt;
}

}  // namespace engine
