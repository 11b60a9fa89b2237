/*
 * Keeps a scene object's own state and tells the scene what it must act on. Tag changes go to
 * Retag and new components to ComponentAdded. An activity change spreads down the transform tree,
 * and the scene hears of each object whose effective activity flipped.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    if (tag == tag_) return;
    // Runs before tag_ is overwritten, because the scene finds the object's old list by its old
    // tag.
    scene_.Retag(*this, tag_, tag);
    tag_ = std::move(tag);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("Layer " + std::to_string(layer) + " of '" + name_ + "' is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    const bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    HierarchyActivityChanged(wasActive);
}

void GameObject::HierarchyActivityChanged(bool wasActive) {
    const Transform* parent = transform_.parent();
    const bool nowActive = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (nowActive == wasActive) return;
    std::vector<GameObject*> changed;
    // Parents come before children, so each object reads a parent flag that is already up to date.
    for (Transform* t : transform_.Descendants()) {
        GameObject& object = t->gameObject();
        const Transform* up = object.transform_.parent();
        const bool active = object.activeSelf_ && (!up || up->gameObject().activeInHierarchy_);
        if (active == object.activeInHierarchy_) continue;
        object.activeInHierarchy_ = active;
        changed.push_back(&object);
    }
    // Callbacks wait until the whole subtree has its new flags, so no handler sees a half-updated
    // tree.
    for (GameObject* object : changed) scene_.ObjectActivityChanged(*object);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set first, since ComponentAdded may run Awake at once.
    component->owner_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    scene_.ComponentAdded(attached);
}

void GameObject::SendMessage(std::string_view name, const MessageArg& arg) {
    if (!activeInHierarchy_) return;
    // A handler may add components; walk by index over those present now.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) components_[i]->ReceiveMessage(name, arg);
}

}  // namespace engine
