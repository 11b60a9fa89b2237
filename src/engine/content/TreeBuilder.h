#pragma once
// Creates the objects a description tree stands for. Fields are written once every object of
// the build exists, so references find their targets; run it inside a Scene::BuildBatch so
// Awake and OnEnable come after that.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/ObjectNode.h"

namespace engine {

class Scene;

// A component whose bound fields break a rule of its class.
struct ContentFault {
    Component* component;
    std::string message;  // "object 'PATH': component 'TYPE' field 'NAME': what is wrong"
};

class TreeBuilder {
public:
    explicit TreeBuilder(Scene& scene) : scene_(scene) {}

    GameObject& Create(const ObjectNode& root) { return CreateTree(root, nullptr, ""); }
    // Writes the fields of everything created, then switches off what the file has inactive.
    void Bind();
    // After Bind: every component that breaks a rule of its class, in creation order.
    std::vector<ContentFault> Check() const;

private:
    struct Created {
        const ComponentNode* node;
        Component* component;
        std::string path;  // of its object, from the root of the build
    };
    GameObject& CreateTree(const ObjectNode& node, Transform* parent, const std::string& parentPath);

    Scene& scene_;
    std::unordered_map<const ObjectNode*, GameObject*> objects_;
    std::vector<Created> components_;
    std::vector<GameObject*> inactive_;
};

}  // namespace engine
