#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Scenes own their objects; create them with Scene::CreateObject.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

inline constexpr std::string_view kUntagged = "Untagged";

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destroy was called on it (or an ancestor) and takes effect at the end of this frame.
    bool destroyPending() const { return destroyPending_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    std::weak_ptr<char> Watch() const { return life_.Watch(); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    // This object's and its descendants' components, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> found;
        for (Transform* t : transform_.Descendants()) {
            if (!includeInactive && !t->gameObject().activeInHierarchy()) continue;
            for (T* match : t->gameObject().GetComponents<T>()) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        const auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &transform_; t; t = t->parent()) {
            if (T* match = t->gameObject().GetComponent<T>()) return match;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named handler on every component of this object that declares one. Inactive
    // objects receive nothing; having no receiver is not an error.
    void SendMessage(std::string_view name, const MessageArg& arg = {});

private:
    friend class Scene;
    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void HierarchyActivityChanged(bool wasActive);

    Scene& scene_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool keptAcrossLoads_ = false;
    bool removed_ = false;  // destroyed; leaves the scene's lists at the end of the flush
    LifeToken life_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

namespace engine {
// Inline: every step asks it of every component in the scene.
bool Component::isActiveAndEnabled() const { return enabled_ && awoken_ && owner_->activeInHierarchy(); }
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
}  // namespace engine
