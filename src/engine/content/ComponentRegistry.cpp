/*
 * Keeps component types by name, their names by C++ type, and asset readers by C++ type; lookups
 * that find nothing give null or an empty string.
 */
#include "engine/content/ComponentRegistry.h"

#include <cassert>

namespace engine {

// Both copies of the name are taken before the type moves into the map, which owns it from then
// on.
void ComponentRegistry::Add(std::unique_ptr<ComponentType> type, std::type_index typeId) {
    names_[typeId] = type->name();
    std::string name = type->name();
    [[maybe_unused]] const bool added = types_.emplace(std::move(name), std::move(type)).second;
    assert(added && "a component class is registered once");
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types_.find(name);
    return found == types_.end() ? nullptr : found->second.get();
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    const auto found = names_.find(type);
    return found == names_.end() ? std::string() : found->second;
}

const AssetReader* ComponentRegistry::FindAsset(std::type_index type) const {
    const auto found = assets_.find(type);
    return found == assets_.end() ? nullptr : &found->second;
}

}  // namespace engine
