#pragma once
// Where a component class declares its scene fields, once, in a static
//     static void Describe(engine::FieldList<HeroMotor>& fields);
// listing fields("groundDrag", &HeroMotor::groundDrag) and so on. A field the file leaves out
// keeps the default of the class's own member initialiser.
#include <concepts>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/content/ComponentType.h"
#include "engine/content/MemberBinder.h"

namespace engine {

template <class T>
class FieldList {
public:
    explicit FieldList(ComponentType& type) : type_(type) {}

    template <class M, class Owner>
        requires std::derived_from<T, Owner>
    FieldList& field(std::string name, M Owner::*member) {
        type_.AddField(std::move(name), std::make_unique<MemberBinder<T, M>>(static_cast<M T::*>(member)));
        return *this;
    }

    template <class E, class Owner>
        requires(std::derived_from<T, Owner> && std::is_enum_v<E>)
    FieldList& field(std::string name, E Owner::*member, typename EnumBinder<T, E>::Names names) {
        type_.AddField(std::move(name),
                       std::make_unique<EnumBinder<T, E>>(static_cast<E T::*>(member), std::move(names)));
        return *this;
    }

private:
    ComponentType& type_;
};

}  // namespace engine
