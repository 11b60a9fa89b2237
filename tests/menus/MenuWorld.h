#pragma once
// The game's real content in a headless engine with a screen of 1920×1080, the progress record in
// a scratch folder, and helpers that find scene objects and click buttons where they are drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdsBridge.h"
#include "app/ContentSetup.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Pointers.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "../engine/prefs/TempDirectory.h"
#include "persistence/Preferences.h"
#include "persistence/Settings.h"

namespace kurokumo::testing {

class MenuWorld {
public:
    // `dataDirectory`: where the progress is kept; a scratch folder of its own when empty. Two
    // worlds over one folder are two runs of the game.
    explicit MenuWorld(std::filesystem::path dataDirectory = {})
        : data(dataDirectory.empty() ? directory.path() : std::move(dataDirectory)),
          store(std::make_unique<engine::PreferenceStore>(data)) {
        record = std::make_unique<persistence::Preferences>(*store);
        persistence::Preferences::Replace(record.get());
        engine.Service<engine::RenderSystem>().SetViewportSize(1920, 1080);
        engine.Service<engine::Application>().SetBrowser([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        EXPECT_FALSE(app::SetUpContent(engine, app::ContentRoot()));
        persistence::Settings::Use(
            persistence::LoadSettings(app::ContentRoot() / persistence::Settings::kFileName, data / "none").settings);
    }
    ~MenuWorld() {
        persistence::Preferences::Replace(nullptr);
        AdsBridge::instance = nullptr;
    }

    void Load(const std::string& scene) {
        ASSERT_EQ(engine.scenes().LoadNow(scene), std::nullopt);
        Frames(2);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1.0 / 60.0);
    }
    std::string active() { return engine.scenes().activeName(); }

    engine::GameObject* Find(const std::string& path) {
        for (engine::GameObject* root : engine.scene().roots()) {
            if (path == root->name()) return root;
            if (path.starts_with(root->name() + "/")) {
                if (engine::Transform* child = root->transform().Find(path.substr(root->name().size() + 1))) {
                    return &child->gameObject();
                }
            }
        }
        return nullptr;
    }
    engine::GameObject& Object(const std::string& path) {
        if (engine::GameObject* found = Find(path)) return *found;
        ADD_FAILURE() << "no object " << path;
        return *engine.scene().roots().front();
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Object(path).GetComponent<T>();
        if (!component) ADD_FAILURE() << "no component on " << path;
        return *component;
    }
    bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }

    // A mouse click in the middle of the button, where the player sees it, then a frame.
    void Click(const std::string& path) {
        const engine::ScreenRect rect = Get<engine::Button>(path).screenRect();
        const engine::Vec2 middle = (rect.min + rect.max) * 0.5f / engine::Vec2(1920.0f, 1080.0f);
        auto& pointers = engine.Service<engine::Pointers>();
        EXPECT_TRUE(pointers.Dispatch({engine::PointerEvent::kMouse, engine::PointerPhase::Down, middle, false})) << path;
        pointers.Dispatch({engine::PointerEvent::kMouse, engine::PointerPhase::Up, middle, false});
        Frames(1);
    }

    // The process's ads bridge, as the first scene of a real start makes it; it outlives loads.
    void AddAdsBridge() {
        engine::GameObject& bridge = engine.scene().CreateObject("AdsBridge");
        AdsBridge::instance = &bridge.AddComponent<AdsBridge>();
        engine.scenes().DontDestroyOnLoad(bridge);
    }

    persistence::Preferences& progress() { return *record; }
    // The store as it is on disk: what a restart would read.
    engine::PreferenceStore Reopened() const { return engine::PreferenceStore(data); }

    engine::testing::TempDirectory directory;
    std::filesystem::path data;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<persistence::Preferences> record;
    std::vector<std::string> opened;  // addresses the game asked the browser for
    engine::Engine engine;
};

}  // namespace kurokumo::testing
