#pragma once
// The list of scenes the game can load, by name and by index, and the load itself. A load asked
// for during a frame happens at that frame's end.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
class Scene;

class SceneManager {
public:
    // Fills an emptied scene; returns an error text when the scene cannot be built.
    using Builder = std::function<std::optional<std::string>(Scene&)>;

    explicit SceneManager(Scene& scene) : scene_(scene) {}

    // The index of a scene is the order in which it was registered.
    void Register(std::string name, Builder builder);
    int sceneCount() const { return static_cast<int>(entries_.size()); }
    int IndexOf(std::string_view name) const;

    // Loads now; for start-up and tests. Returns the error, if any; after an error the scene is
    // empty and no scene is active.
    std::optional<std::string> LoadNow(std::string_view name);
    void LoadScene(std::string_view name);
    void LoadScene(int index);
    void ApplyPendingLoad();

    const std::string& activeName() const { return activeName_; }
    int activeIndex() const { return IndexOf(activeName_); }

    // The object's whole tree survives later loads.
    void DontDestroyOnLoad(GameObject& object);

    // Raised after each successful load with the scene's name.
    Event<const std::string&> sceneLoaded;

private:
    struct Entry {
        std::string name;
        Builder builder;
    };
    Scene& scene_;
    std::vector<Entry> entries_;
    std::string activeName_;
    std::optional<int> pending_;
};

}  // namespace engine
