#pragma once
// The loaded scene: owns every scene object, steps their components in creation order, and
// carries out destroys at the end of the frame. Loading another scene (SceneManager) empties it
// but for the objects kept across loads.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scheduler.h"

namespace engine {

class Engine;
class Template;

class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& engine() const { return engine_; }
    Scheduler& scheduler() { return scheduler_; }

    GameObject& CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Builds the template's tree, places its root and then wakes it (Awake, OnEnable).
    GameObject& Instantiate(const Template& source, const Vec3& position, const Quat& rotation);
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component);

    // Active objects only, as a player would see them.
    GameObject* Find(std::string_view nameOrPath) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // Calls visit(T*) for each active and enabled component of type T, in creation order, until
    // it returns false (a visit returning void sees them all). Allocates nothing once T has been
    // asked for in this scene.
    template <class T, class Visit>
    void ForEachObjectOfType(Visit&& visit) const {
        const auto& entries = typeIndex_.Of<std::remove_cv_t<T>>(components_);
        // By index, and only those present now: a visit may add components.
        const std::size_t count = entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!entries[i].component->isActiveAndEnabled()) continue;
            auto* match = static_cast<T*>(entries[i].match);
            if constexpr (std::is_same_v<decltype(visit(match)), bool>) {
                if (!visit(match)) return;
            } else {
                visit(match);
            }
        }
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        ForEachObjectOfType<T>([&](T* match) { found.push_back(match); });
        return found;
    }
    template <class T>
    T* FindObjectOfType() const {
        T* first = nullptr;
        ForEachObjectOfType<T>([&](T* match) {
            first = match;
            return false;
        });
        return first;
    }
    std::vector<GameObject*> roots() const;
    std::size_t objectCount() const { return objects_.size(); }

    // While a batch lives, new components wait with Awake and OnEnable until the outermost batch
    // ends, so a builder can set their fields first.
    class BuildBatch {
    public:
        explicit BuildBatch(Scene& scene) : scene_(scene) { ++scene_.batchDepth_; }
        ~BuildBatch() { scene_.EndBatch(); }
        BuildBatch(const BuildBatch&) = delete;
        BuildBatch& operator=(const BuildBatch&) = delete;

    private:
        Scene& scene_;
    };

    // Frame phases, driven by Engine.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroys(double now);
    // Destroys every object not kept across loads, at once.
    void ClearForLoad();
    void KeepAcrossLoads(GameObject& object);

private:
    friend class Component;
    friend class GameObject;

    void ComponentAdded(Component& component);
    void ObjectActivityChanged(GameObject& object);
    void RefreshEnabled(Component& component);
    void Wake(Component& component);
    void Sleep(Component& component);
    void EndBatch();
    void Retag(GameObject& object, const std::string& from, const std::string& to);
    template <class Step>
    void RunStep(Step step);
    void DestroyNow(GameObject& root);
    void DestroyComponentNow(Component& component, std::vector<std::unique_ptr<Component>>& removed);

    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    Engine& engine_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order
    mutable ComponentIndex typeIndex_;     // of components_, filled as types are asked for
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    std::vector<Component*> pendingWake_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    int batchDepth_ = 0;
};

}  // namespace engine
