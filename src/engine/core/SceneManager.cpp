/*
 * Keeps an ordered list of named scene builders and fills the single Scene from one of them at a
 * time. LoadScene only notes an index; ApplyPendingLoad takes that note later and passes the
 * entry's name to LoadNow, which empties the scene and runs the builder at once.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    const int existing = IndexOf(name);
    if (existing >= 0) {
        // Replaced in place, so the scene keeps its index.
        entries_[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return;
    }
    entries_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::optional<std::string> SceneManager::LoadNow(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) return "Scene '" + std::string(name) + "' is not in the scene list";
    const Entry& entry = entries_[static_cast<std::size_t>(index)];
    // The name is resolved first, so an unknown one leaves the current scene untouched.
    scene_.ClearForLoad();
    activeName_ = entry.name;
    std::optional<std::string> error;
    {
        // The inner block ends the batch, and with it the wait of Awake and OnEnable, before
        // sceneLoaded is raised.
        Scene::BuildBatch batch(scene_);
        error = entry.builder(scene_);
    }
    if (error) {
        activeName_.clear();  // what is left is no scene of the list
        return error;
    }
    sceneLoaded.Raise(activeName_);
    return std::nullopt;
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = IndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + std::string(name) + "' is not in the scene list");
        return;
    }
    // A later request overwrites an earlier one.
    pending_ = index;
}

void SceneManager::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        Log::Error("Scene index " + std::to_string(index) + " is not in the scene list");
        return;
    }
    pending_ = index;
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    const int index = *pending_;
    // Cleared before loading, so a LoadScene made during the load stays pending for the next call.
    pending_.reset();
    if (auto error = LoadNow(entries_[static_cast<std::size_t>(index)].name)) Log::Error(*error);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) { scene_.KeepAcrossLoads(object); }

}  // namespace engine
