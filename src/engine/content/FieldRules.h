#pragma once
// What a component's Describe may demand of a field beyond its kind, checked on the component
// once the whole file is bound: a reference that must be set, a size that must be positive.
#include <array>
#include <concepts>
#include <sstream>
#include <string>
#include <vector>

#include "engine/content/AssetReader.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

// Null when the reference (or every one in a list) is set.
template <class X>
ReadError MissingReference(const Ref<X>& ref) {
    return ref ? ReadError() : ReadError("is required, but null");
}

template <class X>
ReadError MissingReference(const X* pointer) {
    return pointer ? ReadError() : ReadError("is required, but null");
}

template <class List>
    requires requires(const List& list) { MissingReference(*list.begin()); }
ReadError MissingReference(const List& list) {
    std::size_t index = 0;
    for (const auto& element : list) {
        if (auto missing = MissingReference(element)) return "element " + std::to_string(index) + " " + *missing;
        ++index;
    }
    return std::nullopt;
}

template <class M>
concept RequirableField = requires(const M& value) { MissingReference(value); };

namespace detail {
template <class N>
std::string NumberText(N number) {
    std::ostringstream text;
    text << number;
    return text.str();
}
}  // namespace detail

// Null when the number (or every number of a vector) is above zero.
template <class N>
    requires(std::integral<N> || std::floating_point<N>)
ReadError NotPositive(N number) {
    if (number > N{0}) return std::nullopt;
    return "must be more than 0, got " + detail::NumberText(number);
}

template <glm::length_t L>
ReadError NotPositive(const glm::vec<L, float, glm::defaultp>& vector) {
    bool positive = true;
    std::string listed;
    for (glm::length_t i = 0; i < L; ++i) {
        positive = positive && vector[i] > 0.0f;
        listed += (i == 0 ? "" : ", ") + detail::NumberText(vector[i]);
    }
    if (positive) return std::nullopt;
    return "every number must be more than 0, got [" + listed + "]";
}

template <class M>
concept PositiveField = requires(const M& value) { NotPositive(value); };

}  // namespace engine
