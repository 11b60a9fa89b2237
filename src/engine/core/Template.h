#pragma once
// Something that builds an object tree on demand: effect templates, prefabs, enemy waves.
namespace engine {

class GameObject;
class Scene;

class Template {
public:
    virtual ~Template() = default;
    // Creates the tree in `scene` and returns its root; Awake runs after Build returns.
    virtual GameObject& Build(Scene& scene) const = 0;
};

}  // namespace engine
