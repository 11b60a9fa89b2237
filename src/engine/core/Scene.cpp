/*
 * Owns the scene's objects and drives their components through waking, stepping and destruction.
 * New components are registered and then woken, at once or when the outermost batch ends. Start
 * waits until a component's first step. Destroy calls only mark and queue; FlushDestroys later
 * runs the handlers, takes the dead out of the lists and frees them. Until then raw pointers in
 * those lists stay valid, which the whole design leans on.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    // Clears the keep flags so that ClearForLoad takes down every root.
    for (GameObject* root : roots()) root->keptAcrossLoads_ = false;
    ClearForLoad();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& object = *objects_.back();
    tagged_[object.tag()].push_back(&object);
    if (parent) object.transform().SetParent(parent, false);
    return object;
}

GameObject& Scene::Instantiate(const Template& source, const Vec3& position, const Quat& rotation) {
    // The batch outlives the placement below. While one is open, ComponentAdded holds wakes back,
    // so Awake does not run at the template's original position.
    BuildBatch batch(*this);
    GameObject& root = source.Build(*this);
    root.transform().SetPositionAndRotation(position, rotation);
    return root;
}

void Scene::Destroy(GameObject& object, float delay) {
    if (delay > 0.0f) {
        // A delayed destroy leaves destroyPending_ unset until it falls due. A call at game time
        // 10 with delay 2 is due at 12.
        delayedDestroys_.push_back({&object, engine_.gameTime() + delay});
        return;
    }
    if (object.destroyPending_) return;
    // The whole subtree is marked but only its top is queued, since DestroyNow walks the
    // descendants itself.
    for (Transform* t : object.transform().Descendants()) t->gameObject().destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.destroyPending_) return;
    component.destroyPending_ = true;
    componentDestroyQueue_.push_back(&component);
}

// Returns the first active match in creation order. For "A/B" a root must be named A, and its
// transform then looks up "B"; if that fails, the search goes on to the next root named A.
GameObject* Scene::Find(std::string_view nameOrPath) const {
    const std::size_t slash = nameOrPath.find('/');
    for (const auto& object : objects_) {
        if (!object->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) {
            if (object->name() == nameOrPath) return object.get();
        } else if (!object->transform().parent() && object->name() == nameOrPath.substr(0, slash)) {
            Transform* found = object->transform().Find(nameOrPath.substr(slash + 1));
            if (found && found->gameObject().activeInHierarchy()) return &found->gameObject();
        }
    }
    return nullptr;
}

// Candidates come in the order they received the tag, which Retag can make differ from creation
// order.
GameObject* Scene::FindWithTag(std::string_view tag) const {
    auto found = tagged_.find(std::string(tag));
    if (found == tagged_.end()) return nullptr;
    for (GameObject* object : found->second) {
        if (object->activeInHierarchy()) return object;
    }
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> result;
    auto found = tagged_.find(std::string(tag));
    if (found == tagged_.end()) return result;
    for (GameObject* object : found->second) {
        if (object->activeInHierarchy()) result.push_back(object);
    }
    return result;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> result;
    for (const auto& object : objects_) {
        if (!object->transform().parent()) result.push_back(object.get());
    }
    return result;
}

void Scene::ComponentAdded(Component& component) {
    components_.push_back(&component);
    typeIndex_.Add(component);
    if (batchDepth_ > 0) {
        pendingWake_.push_back(&component);
    } else {
        Wake(component);
    }
}

void Scene::EndBatch() {
    if (--batchDepth_ > 0) return;
    std::vector<Component*> waking;
    // Swapped out first, because an Awake may open a batch of its own and add to pendingWake_.
    waking.swap(pendingWake_);
    for (Component* component : waking) Wake(*component);
}

void Scene::Wake(Component& component) {
    GameObject& owner = component.gameObject();
    if (!owner.activeInHierarchy() || component.destroyPending_) return;
    if (!component.awoken_) {
        // Each flag is set before its callback, so a nested Wake from inside the handler cannot
        // run it twice.
        component.awoken_ = true;
        component.Awake();
    }
    // Checked again because Awake may have disabled the component or deactivated its owner.
    if (component.enabled_ && !component.enableCalled_ && owner.activeInHierarchy()) {
        component.enableCalled_ = true;
        component.OnEnable();
    }
}

void Scene::Sleep(Component& component) {
    // Pairs the callbacks: OnDisable runs only after an OnEnable.
    if (!component.enableCalled_) return;
    component.enableCalled_ = false;
    component.OnDisable();
}

void Scene::RefreshEnabled(Component& component) {
    // EndBatch will wake this component, with whatever enabled_ holds by then.
    if (batchDepth_ > 0 && !component.awoken_) return;
    if (component.enabled_) {
        Wake(component);
    } else {
        Sleep(component);
    }
}

void Scene::ObjectActivityChanged(GameObject& object) {
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *object.components_[i];
        // Read anew for each component, since a handler may switch the object again.
        if (object.activeInHierarchy()) {
            if (batchDepth_ == 0 || component.awoken_) Wake(component);
        } else {
            Sleep(component);
            // Deactivating the object stops coroutines; merely disabling a component, as in
            // RefreshEnabled, does not.
            scheduler_.StopCoroutines(component);
        }
    }
}

void Scene::Retag(GameObject& object, const std::string& from, const std::string& to) {
    std::erase(tagged_[from], &object);
    tagged_[to].push_back(&object);
}

// Walks by index because a handler may add components and reallocate the list. FlushDestroys must
// not run inside a step, as it shrinks that list.
template <class Step>
void Scene::RunStep(Step step) {
    // Components added during the step join from the next step on.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        if (!component->isActiveAndEnabled()) continue;
        if (!component->started_) {
            component->started_ = true;
            component->Start();
            // Start may have disabled the component or its object, which then misses this step.
            if (!component->isActiveAndEnabled()) continue;
        }
        step(*component);
    }
}

void Scene::RunFixedUpdate() {
    RunStep([](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunStep([](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
    RunStep([](Component& c) { c.LateUpdate(); });
}

void Scene::FlushDestroys(double now) {
    for (auto& delayed : delayedDestroys_) {
        // Only moves due objects into destroyQueue_; the tolerance absorbs rounding in the summed
        // game time.
        if (delayed.due <= now + kTimeTolerance && delayed.object) Destroy(*delayed.object);
    }
    std::erase_if(delayedDestroys_, [now](const DelayedDestroy& d) { return d.due <= now + kTimeTolerance || !d.object; });
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // OnDestroy handlers may destroy more; keep going until nothing is left. Removal from the
    // lists happens once at the end, so clearing a large scene stays linear.
    std::vector<std::unique_ptr<Component>> removedComponents;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Handlers push onto the member queues, so each round works on a swapped-out copy.
        std::vector<Component*> components;
        components.swap(componentDestroyQueue_);
        for (Component* component : components) DestroyComponentNow(*component, removedComponents);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (const auto& object : objects) {
            // An object queued on its own may already have gone with its parent earlier in the
            // round.
            if (object && !object->removed_) DestroyNow(*object);
        }
    }
    auto removed = [](const Component* component) { return component->removed_; };
    // The lists of plain pointers are filtered before objects_, because the tests read removed_
    // through those pointers. Components in removedComponents are freed last, on return.
    std::erase_if(components_, removed);
    typeIndex_.EraseIf(removed);
    std::erase_if(pendingWake_, removed);
    for (auto& [tag, objects] : tagged_) {
        std::erase_if(objects, [](const GameObject* object) { return object->removed_; });
    }
    std::erase_if(objects_, [](const auto& object) { return object->removed_; });
}

void Scene::DestroyComponentNow(Component& component, std::vector<std::unique_ptr<Component>>& removed) {
    GameObject& owner = component.gameObject();
    if (owner.destroyPending_) return;  // goes with its object
    Sleep(component);
    if (component.awoken_) component.OnDestroy();
    scheduler_.Forget(component);
    component.removed_ = true;
    auto& owned = owner.components_;
    auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    // Ownership moves out instead of ending here, since components_ and the type index still point
    // at the component.
    removed.push_back(std::move(*found));
    owned.erase(found);
}

void Scene::DestroyNow(GameObject& root) {
    const std::vector<Transform*> tree = root.transform().Descendants();
    // The whole tree gets OnDisable before any OnDestroy runs, so no handler of the first kind
    // meets a component already torn down.
    for (Transform* t : tree) {
        for (const auto& component : t->gameObject().components_) Sleep(*component);
    }
    for (Transform* t : tree) {
        for (const auto& component : t->gameObject().components_) {
            // A component that never woke gets no OnDestroy.
            if (component->awoken_) component->OnDestroy();
            scheduler_.Forget(*component);
        }
    }
    // Unhooks the tree from a parent that may live on.
    root.transform().DetachFromParent();
    for (Transform* t : tree) {
        GameObject& object = t->gameObject();
        object.removed_ = true;
        for (const auto& component : object.components_) component->removed_ = true;
    }
}

void Scene::ClearForLoad() {
    for (GameObject* root : roots()) {
        if (!root->keptAcrossLoads_) Destroy(*root);
    }
    // Dropped for kept objects too: a delayed destroy does not survive a load.
    delayedDestroys_.clear();
    FlushDestroys(engine_.gameTime());
}

void Scene::KeepAcrossLoads(GameObject& object) {
    // ClearForLoad looks only at roots, so keeping a child keeps its entire tree.
    object.transform().root().gameObject().keptAcrossLoads_ = true;
}

}  // namespace engine
