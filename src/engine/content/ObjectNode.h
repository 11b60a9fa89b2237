#pragma once
// The checked description of an object tree read from a content file, before any object exists.
// Prefab instances are already expanded into copies of their prefab's tree.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldBinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class ComponentType;
struct ObjectNode;

struct ReferenceNode {
    ReferenceRequest request;
    const ObjectNode* target = nullptr;  // null for a reference written as null
    bool resolved = false;
};

struct FieldNode {
    std::string name;
    std::shared_ptr<const FieldValue> value;
    std::vector<ReferenceNode> references;
};

struct ComponentNode {
    const ComponentType* type = nullptr;
    bool enabled = true;
    std::vector<FieldNode> fields;
};

struct ObjectNode {
    std::string name{"GameObject"};
    std::string tag{kUntagged};
    int layer = 0;
    bool active = true;
    Vec3 position{0.0f};
    Vec3 rotation{0.0f};  // Euler degrees
    Vec3 scale{1.0f};
    std::vector<ComponentNode> components;
    std::vector<std::unique_ptr<ObjectNode>> children;

    // A deep copy whose references into this tree point at the copy's own nodes.
    std::unique_ptr<ObjectNode> Clone() const;
    // A descendant by a path of child names separated by '/'; this node for an empty path.
    ObjectNode* FindPath(std::string_view path);
    const ObjectNode* FindPath(std::string_view path) const;
};

// One content file: its name for error texts and its root objects.
struct ContentDocument {
    std::string file;
    std::vector<std::unique_ptr<ObjectNode>> roots;
};

}  // namespace engine
