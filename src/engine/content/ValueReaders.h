#pragma once
// Readers for the kinds of field value a content file can set: booleans, whole and real numbers,
// texts, vectors and colours, rotations (as Euler degrees), references to objects, transforms and
// components of the same file, templates by name, and lists of any of these. Any other type is
// read by the asset reader registered for it.
#include <concepts>
#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <array>
#include <vector>

#include "engine/content/FieldReadContext.h"
#include "engine/content/TargetCursor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Template;

std::string ExpectedButGot(const std::string& expected, const ContentValue& got);
// A list of exactly `out.size()` numbers that fit a float.
ReadError ReadFloatList(const ContentValue& value, std::span<float> out);

template <class M>
ReadError ReadValue(const ContentValue& value, M& out, FieldReadContext& context);

// Specialised for each built-in kind.
template <class M>
struct ValueReader {};

template <>
struct ValueReader<bool> {
    static ReadError Read(const ContentValue& value, bool& out, FieldReadContext&) {
        const auto read = value.AsBool();
        if (!read) return ExpectedButGot("true or false", value);
        out = *read;
        return std::nullopt;
    }
};

template <class I>
    requires(std::integral<I> && !std::same_as<I, bool>)
struct ValueReader<I> {
    static ReadError Read(const ContentValue& value, I& out, FieldReadContext&) {
        const auto whole = value.AsInteger();
        if (!whole) return ExpectedButGot("a whole number", value);
        if (!std::in_range<I>(*whole)) return "the number " + std::to_string(*whole) + " is out of range";
        out = static_cast<I>(*whole);
        return std::nullopt;
    }
};

template <std::floating_point F>
ReadError ReadReal(const ContentValue& value, F& out) {
    const auto number = value.AsNumber();
    if (!number) return ExpectedButGot("a number", value);
    // Narrowing a double that does not fit is undefined, so it is refused first.
    if (std::abs(*number) > static_cast<double>(std::numeric_limits<F>::max())) {
        return "the number " + std::to_string(*number) + " is out of range";
    }
    out = static_cast<F>(*number);
    return std::nullopt;
}

template <std::floating_point F>
struct ValueReader<F> {
    static ReadError Read(const ContentValue& value, F& out, FieldReadContext&) { return ReadReal(value, out); }
};

template <>
struct ValueReader<std::string> {
    static ReadError Read(const ContentValue& value, std::string& out, FieldReadContext&) {
        const std::string* text = value.AsString();
        if (!text) return ExpectedButGot("a text", value);
        out = *text;
        return std::nullopt;
    }
};

// Vec2, Vec3, Vec4 (colours are Vec4: r, g, b, a).
template <glm::length_t N>
struct ValueReader<glm::vec<N, float, glm::defaultp>> {
    static ReadError Read(const ContentValue& value, glm::vec<N, float, glm::defaultp>& out, FieldReadContext&) {
        float numbers[N];
        if (auto error = ReadFloatList(value, numbers)) return error;
        for (glm::length_t i = 0; i < N; ++i) out[i] = numbers[i];
        return std::nullopt;
    }
};

template <>
struct ValueReader<Quat> {
    static ReadError Read(const ContentValue& value, Quat& out, FieldReadContext&) {
        float degrees[3];
        if (auto error = ReadFloatList(value, degrees)) return error;
        out = EulerToQuat({degrees[0], degrees[1], degrees[2]});
        return std::nullopt;
    }
};

template <class X>
ReferenceRequest RequestFor(std::string path) {
    if constexpr (std::is_same_v<X, GameObject> || std::is_same_v<X, Transform>) {
        return {std::move(path)};
    } else {
        static_assert(std::is_base_of_v<Component, X>, "a reference field holds an object, transform or component");
        return {std::move(path), [](const Component& c) { return dynamic_cast<const X*>(&c) != nullptr; }, typeid(X)};
    }
}

// A path from a root of the same file ("_Ninja/root/spine"), or null.
template <class X>
struct ValueReader<Ref<X>> {
    static ReadError Read(const ContentValue& value, Ref<X>& out, FieldReadContext& context) {
        out = nullptr;
        if (value.IsNull()) {
            context.AddReference({});
            return std::nullopt;
        }
        const std::string* path = value.AsString();
        if (!path || path->empty()) return ExpectedButGot("an object path or null", value);
        context.AddReference(RequestFor<X>(*path));
        return std::nullopt;
    }
};

// A template by resource name, or null.
template <>
struct ValueReader<const Template*> {
    static ReadError Read(const ContentValue& value, const Template*& out, FieldReadContext& context) {
        out = nullptr;
        if (value.IsNull()) return std::nullopt;
        const std::string* name = value.AsString();
        if (!name) return ExpectedButGot("a template name or null", value);
        return context.LoadTemplate(*name, out);
    }
};

template <class X>
struct ValueReader<std::vector<X>> {
    static ReadError Read(const ContentValue& value, std::vector<X>& out, FieldReadContext& context) {
        const auto size = value.ListSize();
        if (!size) return ExpectedButGot("a list", value);
        out.clear();
        out.reserve(*size);
        for (std::size_t i = 0; i < *size; ++i) {
            X element{};
            if (auto error = ReadValue(value[i], element, context)) {
                return "element " + std::to_string(i) + ": " + *error;
            }
            out.push_back(std::move(element));
        }
        return std::nullopt;
    }
};

// A list of exactly N, for fields with one entry per fixed slot (one per sword, say).
template <class X, std::size_t N>
struct ValueReader<std::array<X, N>> {
    static ReadError Read(const ContentValue& value, std::array<X, N>& out, FieldReadContext& context) {
        const auto size = value.ListSize();
        if (!size || *size != N) return ExpectedButGot("a list of " + std::to_string(N), value);
        for (std::size_t i = 0; i < N; ++i) {
            if (auto error = ReadValue(value[i], out[i], context)) {
                return "element " + std::to_string(i) + ": " + *error;
            }
        }
        return std::nullopt;
    }
};

template <class M>
ReadError ReadValue(const ContentValue& value, M& out, FieldReadContext& context) {
    if constexpr (requires { ValueReader<M>::Read(value, out, context); }) {
        return ValueReader<M>::Read(value, out, context);
    } else {
        return context.ReadAsset(value, out);
    }
}

// Whether a value holds references that are bound after the whole file is built.
template <class M>
inline constexpr bool kHoldsReferences = false;
template <class X>
inline constexpr bool kHoldsReferences<Ref<X>> = true;
template <class X>
inline constexpr bool kHoldsReferences<std::vector<X>> = kHoldsReferences<X>;
template <class X, std::size_t N>
inline constexpr bool kHoldsReferences<std::array<X, N>> = kHoldsReferences<X>;

template <class X>
void FillReferences(Ref<X>& ref, TargetCursor& targets) {
    GameObject* target = targets.Next();
    if (!target) {
        ref = nullptr;
    } else if constexpr (std::is_same_v<X, GameObject>) {
        ref = target;
    } else if constexpr (std::is_same_v<X, Transform>) {
        ref = &target->transform();
    } else {
        ref = target->GetComponent<X>();
    }
}

template <class X>
void FillReferences(std::vector<X>& list, TargetCursor& targets) {
    for (X& element : list) FillReferences(element, targets);
}

template <class X, std::size_t N>
void FillReferences(std::array<X, N>& list, TargetCursor& targets) {
    for (X& element : list) FillReferences(element, targets);
}

}  // namespace engine
