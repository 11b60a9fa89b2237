/*
 * Copies object description trees and finds nodes in them by path. Clone works in two passes that
 * share one map from each source node to its copy: CopyTree fills the map, then Remap uses it to
 * redirect references. A path lookup splits the text into names first, then walks down the
 * children one name at a time.
 */
#include "engine/content/ObjectNode.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

using CopyMap = std::unordered_map<const ObjectNode*, const ObjectNode*>;

// The copied components share their FieldValue objects through shared_ptr, while their reference
// lists are separate and still point at the source's targets until Remap runs.
std::unique_ptr<ObjectNode> CopyTree(const ObjectNode& source, CopyMap& copies) {
    auto copy = std::make_unique<ObjectNode>();
    copy->name = source.name;
    copy->tag = source.tag;
    copy->layer = source.layer;
    copy->active = source.active;
    copy->position = source.position;
    copy->rotation = source.rotation;
    copy->scale = source.scale;
    copy->components = source.components;
    for (const auto& child : source.children) copy->children.push_back(CopyTree(*child, copies));
    copies[&source] = copy.get();
    return copy;
}

// Must run after the whole tree is copied, since a reference may target a node copied later.
// Targets outside the tree, and null ones, are not in the map and stay as they are.
void Remap(ObjectNode& node, const CopyMap& copies) {
    for (ComponentNode& component : node.components) {
        for (FieldNode& field : component.fields) {
            for (ReferenceNode& reference : field.references) {
                const auto copy = copies.find(reference.target);
                if (copy != copies.end()) reference.target = copy->second;
            }
        }
    }
    for (const auto& child : node.children) Remap(*child, copies);
}

// The names of a '/' path; nothing when one is empty ("a//b", "a/").
std::optional<std::vector<std::string_view>> SplitPath(std::string_view path) {
    std::vector<std::string_view> names;
    while (true) {
        const std::size_t slash = path.find('/');
        names.push_back(path.substr(0, slash));
        if (names.back().empty()) return std::nullopt;
        if (slash == std::string_view::npos) return names;
        path.remove_prefix(slash + 1);
    }
}

// Among siblings with the same name the first one wins.
const ObjectNode* Descend(const ObjectNode* node, std::span<const std::string_view> names) {
    for (std::string_view name : names) {
        const ObjectNode* next = nullptr;
        for (const auto& child : node->children) {
            if (child->name == name) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

}  // namespace

std::unique_ptr<ObjectNode> ObjectNode::Clone() const {
    CopyMap copies;
    auto copy = CopyTree(*this, copies);
    Remap(*copy, copies);
    return copy;
}

ObjectNode* ObjectNode::FindPath(std::string_view path) {
    // The as_const selects the const overload; without it this would call itself without end.
    return const_cast<ObjectNode*>(std::as_const(*this).FindPath(path));
}

const ObjectNode* ObjectNode::FindPath(std::string_view path) const {
    if (path.empty()) return this;
    const auto names = SplitPath(path);
    return names ? Descend(this, *names) : nullptr;
}

}  // namespace engine
