#pragma once
// Binders for a data member of a component class: any readable kind, and enumerations by name.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/content/FieldBinder.h"
#include "engine/content/ValueReaders.h"

namespace engine {

template <class T, class M>
class MemberValue final : public FieldValue {
public:
    MemberValue(M T::*member, M value) : member_(member), value_(std::move(value)) {}

    void Apply(Component& component, TargetCursor& targets) const override {
        M& field = static_cast<T&>(component).*member_;
        field = value_;
        if constexpr (kHoldsReferences<M>) FillReferences(field, targets);
    }

private:
    M T::*member_;
    M value_;
};

template <class T, class M>
class MemberBinder final : public FieldBinder {
public:
    static_assert(!std::is_enum_v<M>, "an enumeration field lists the names of its values");
    explicit MemberBinder(M T::*member) : member_(member) {}

    ReadError Read(const ContentValue& value, FieldReadContext& context,
                   std::shared_ptr<const FieldValue>& out) const override {
        M read{};
        if (auto error = ReadValue(value, read, context)) return error;
        out = std::make_shared<MemberValue<T, M>>(member_, std::move(read));
        return std::nullopt;
    }

private:
    M T::*member_;
};

// An enumeration given by the name of a value or by its number; nothing else is accepted, so no
// field ever holds a value its type does not name.
template <class T, class E>
class EnumBinder final : public FieldBinder {
public:
    using Names = std::vector<std::pair<std::string, E>>;
    EnumBinder(E T::*member, Names names) : member_(member), names_(std::move(names)) {}

    ReadError Read(const ContentValue& value, FieldReadContext&, std::shared_ptr<const FieldValue>& out) const override {
        const std::string* name = value.AsString();
        const auto number = value.AsInteger();
        for (const auto& [valueName, enumerator] : names_) {
            if ((name && *name == valueName) || (number && *number == static_cast<std::int64_t>(enumerator))) {
                out = std::make_shared<MemberValue<T, E>>(member_, enumerator);
                return std::nullopt;
            }
        }
        std::string expected = "one of";
        for (const auto& entry : names_) expected += (&entry == &names_.front() ? " " : ", ") + entry.first;
        return ExpectedButGot(expected + " (or its number)", value);
    }

private:
    E T::*member_;
    Names names_;
};

}  // namespace engine
