/*
 * Words the shared type-mismatch error and reads fixed-size number lists.
 */
#include "engine/content/ValueReaders.h"

namespace engine {

std::string ExpectedButGot(const std::string& expected, const ContentValue& got) {
    return "expected " + expected + ", got " + got.Describe();
}

ReadError ReadFloatList(const ContentValue& value, std::span<float> out) {
    // A value that is not a list has no size, which also compares unequal here.
    if (value.ListSize() != out.size()) {
        return ExpectedButGot("a list of " + std::to_string(out.size()) + " numbers", value);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        // On failure, elements before this one are already overwritten.
        if (auto error = ReadReal(value[i], out[i])) return "element " + std::to_string(i) + ": " + *error;
    }
    return std::nullopt;
}

}  // namespace engine
