#pragma once
// The component classes content files may name, and the readers for asset types that other
// libraries own. Each library registers its own classes from an explicit function
// (RegisterHeroComponents(registry), ...), so nothing depends on static initialisation order.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/content/AssetReader.h"
#include "engine/content/ComponentType.h"
#include "engine/content/FieldList.h"
#include "engine/core/GameObject.h"

namespace engine {

class ComponentRegistry {
public:
    // Registers T under `name`, with the fields of T::Describe when T declares one.
    template <class T>
    void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        auto type = std::make_unique<ComponentType>(
            name, [](GameObject& object) -> Component& { return object.AddComponent<T>(); }, std::make_unique<T>());
        FieldList<T> fields(*type);
        if constexpr (requires { T::Describe(fields); }) T::Describe(fields);
        Add(std::move(type), typeid(T));
    }

    // Lets fields of type M be given by name; `read` finds the named asset or says why not.
    template <class M>
    void RegisterAsset(std::string kind, std::function<ReadError(std::string_view name, M& out)> read) {
        assets_[typeid(M)] = AssetReader{std::move(kind), [read = std::move(read)](std::string_view name, void* out) {
                                             return read(name, *static_cast<M*>(out));
                                         }};
    }

    const ComponentType* Find(std::string_view name) const;
    // The name a class was registered under; empty when it was not.
    std::string NameOf(std::type_index type) const;
    const AssetReader* FindAsset(std::type_index type) const;

private:
    void Add(std::unique_ptr<ComponentType> type, std::type_index typeId);

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::unordered_map<std::type_index, std::string> names_;
    std::unordered_map<std::type_index, AssetReader> assets_;
};

}  // namespace engine
