#pragma once
// Creates the objects a description tree stands for. Fields are written once every object of
// the build exists, so references find their targets; run it inside a Scene::BuildBatch so
// Awake and OnEnable come after that.
#include <unordered_map>
#include <vector>

#include "engine/content/ObjectNode.h"

namespace engine {

class Scene;

class TreeBuilder {
public:
    explicit TreeBuilder(Scene& scene) : scene_(scene) {}

    GameObject& Create(const ObjectNode& root) { return CreateTree(root, nullptr); }
    // Writes the fields of everything created, then switches off what the file has inactive.
    void Bind();

private:
    struct Created {
        const ComponentNode* node;
        Component* component;
    };
    GameObject& CreateTree(const ObjectNode& node, Transform* parent);

    Scene& scene_;
    std::unordered_map<const ObjectNode*, GameObject*> objects_;
    std::vector<Created> components_;
    std::vector<GameObject*> inactive_;
};

}  // namespace engine
