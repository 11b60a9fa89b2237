/*
 * Turns a description tree into scene objects in separate passes. The first creates objects and
 * default components and remembers which node each came from; Bind then writes fields and applies
 * the disabled and inactive flags; Check reads the bound components. The records point into the
 * description, so it must outlive the builder's last call.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/ComponentType.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject& TreeBuilder::CreateTree(const ObjectNode& node, Transform* parent, const std::string& parentPath) {
    // A root's path is its name alone; a child "spine" under "root" becomes "root/spine".
    const std::string path = parentPath.empty() ? node.name : parentPath + "/" + node.name;
    GameObject& object = scene_.CreateObject(node.name, parent);
    objects_[&node] = &object;
    object.SetTag(node.tag);
    object.SetLayer(node.layer);
    Transform& transform = object.transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerAngles(node.rotation);
    transform.SetLocalScale(node.scale);
    for (const ComponentNode& component : node.components) {
        components_.push_back({&component, &component.type->AddTo(object), path});
    }
    for (const auto& child : node.children) CreateTree(*child, &transform, path);
    // Children are created first, so a nested inactive object enters the list before its inactive
    // parent.
    if (!node.active) inactive_.push_back(&object);
    return object;
}

void TreeBuilder::Bind() {
    std::vector<GameObject*> targets;
    for (const Created& created : components_) {
        for (const FieldNode& field : created.node->fields) {
            targets.clear();
            for (const ReferenceNode& reference : field.references) {
                const auto found = objects_.find(reference.target);
                // An unmatched target still takes a place as null; skipping it would hand later
                // references to the wrong elements.
                targets.push_back(found == objects_.end() ? nullptr : found->second);
            }
            TargetCursor cursor(targets);
            field.value->Apply(*created.component, cursor);
        }
        // Switched off only after its own fields are written.
        if (!created.node->enabled) created.component->SetEnabled(false);
    }
    for (GameObject* object : inactive_) object->SetActive(false);
}

std::vector<ContentFault> TreeBuilder::Check() const {
    std::vector<ContentFault> faults;
    for (const Created& created : components_) {
        if (auto fault = created.node->type->Check(*created.component)) {
            faults.push_back({created.component, "object '" + created.path + "': component '" +
                                                     created.node->type->name() + "' field '" + fault->field +
                                                     "': " + fault->what});
        }
    }
    return faults;
}

}  // namespace engine
