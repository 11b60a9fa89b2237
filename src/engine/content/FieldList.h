#pragma once
// Where a component class declares its scene fields, once, in a static
//     static void Describe(engine::FieldList<HeroMotor>& fields);
// listing fields("groundDrag", &HeroMotor::groundDrag) and so on. A field the file leaves out
// keeps the default of the class's own member initialiser. A field may add what its value must
// be, checked once the whole file is bound (references included):
//     fields.field("cam", &HeroCamera::cam).required().field("radius", &Sphere::radius).positive();
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/ComponentType.h"
#include "engine/content/FieldRules.h"
#include "engine/content/MemberBinder.h"

namespace engine {

template <class T, class M>
class DeclaredField;

template <class T>
class FieldList {
public:
    explicit FieldList(ComponentType& type) : type_(type) {}

    template <class M, class Owner>
        requires std::derived_from<T, Owner>
    DeclaredField<T, M> field(std::string name, M Owner::*member) {
        const auto own = static_cast<M T::*>(member);
        type_.AddField(name, std::make_unique<MemberBinder<T, M>>(own));
        return {*this, std::move(name), own};
    }

    template <class E, class Owner>
        requires(std::derived_from<T, Owner> && std::is_enum_v<E>)
    DeclaredField<T, E> field(std::string name, E Owner::*member, typename EnumBinder<T, E>::Names names) {
        const auto own = static_cast<E T::*>(member);
        type_.AddField(name, std::make_unique<EnumBinder<T, E>>(own, std::move(names)));
        return {*this, std::move(name), own};
    }

    // `rule` says what is wrong with the bound component, or null when nothing is.
    void AddCheck(const std::string& field, std::function<ReadError(const T&)> rule) {
        type_.AddCheck(field, [rule = std::move(rule)](const Component& component) {
            return rule(static_cast<const T&>(component));
        });
    }

private:
    ComponentType& type_;
};

// The field just declared, for the rules it adds; further fields chain on as from the list.
template <class T, class M>
class DeclaredField {
public:
    DeclaredField(FieldList<T>& list, std::string name, M T::*member)
        : list_(list), name_(std::move(name)), member_(member) {}

    template <class N, class Owner>
        requires std::derived_from<T, Owner>
    DeclaredField<T, N> field(std::string name, N Owner::*member) {
        return list_.field(std::move(name), member);
    }

    template <class E, class Owner>
        requires(std::derived_from<T, Owner> && std::is_enum_v<E>)
    DeclaredField<T, E> field(std::string name, E Owner::*member, typename EnumBinder<T, E>::Names names) {
        return list_.field(std::move(name), member, std::move(names));
    }

    // A null reference (or a null element of a list of them) is a load error.
    DeclaredField& required()
        requires RequirableField<M>
    {
        return check([member = member_](const T& component) { return MissingReference(component.*member); });
    }

    // Zero, negative or not a number (any coordinate of a vector) is a load error.
    DeclaredField& positive()
        requires PositiveField<M>
    {
        return check([member = member_](const T& component) { return NotPositive(component.*member); });
    }

    // Any other rule on the bound component, reported under this field's name.
    DeclaredField& check(std::function<ReadError(const T&)> rule) {
        list_.AddCheck(name_, std::move(rule));
        return *this;
    }

private:
    FieldList<T>& list_;
    std::string name_;
    M T::*member_;
};

}  // namespace engine
