#pragma once
// A headless engine (null renderer) with the widgets registered, a screen of a chosen size and
// helpers that put pointers down on it in screen pixels.
#include <gtest/gtest.h>

#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRegistration.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// The handler a fixture's buttons call by name.
class ClickCounter : public Component {
public:
    ClickCounter() {
        RegisterCall("btn_Count", [this] { ++clicks; });
    }
    int clicks = 0;
};

class UiWorld {
public:
    explicit UiWorld(int width = 1920, int height = 1080) {
        Resources& resources = engine.Service<Resources>();
        resources.SetContentRoot(KUROKUMO_SOURCE_DIR "/content");
        RegisterUiComponents(resources.registry(), engine);
        resources.registry().Register<ClickCounter>("ClickCounter");
        SetScreen(width, height);
    }

    void SetScreen(int width, int height) { engine.Service<RenderSystem>().SetViewportSize(width, height); }
    Vec2 screen() {
        auto& render = engine.Service<RenderSystem>();
        return {static_cast<float>(render.width()), static_cast<float>(render.height())};
    }

    // Loads tests/engine/ui/fixtures/NAME; the error text when it fails.
    std::string Load(const std::string& name) {
        auto error = LoadSceneFile(engine.scene(), engine.Service<Resources>(), std::string(KUROKUMO_TEST_DIR "/fixtures/") + name);
        return error.value_or("");
    }

    template <class T>
    T& Find(const std::string& path) {
        GameObject* object = nullptr;
        for (GameObject* root : engine.scene().roots()) {
            const std::string& name = root->name();
            if (path == name) object = root;
            if (path.starts_with(name + "/")) {
                Transform* child = root->transform().Find(path.substr(name.size() + 1));
                if (child) object = &child->gameObject();
            }
        }
        EXPECT_NE(object, nullptr) << path;
        T* component = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }

    // A finger (id from 0) or, with touch false, the mouse, at screen pixels; true when taken.
    bool Finger(int id, PointerPhase phase, Vec2 pixels) {
        return pointers().Dispatch({id, phase, pixels / screen(), true});
    }
    bool Mouse(PointerPhase phase, Vec2 pixels) {
        return pointers().Dispatch({PointerEvent::kMouse, phase, pixels / screen(), false});
    }

    void Frame() { engine.Frame(1.0 / 60.0); }
    Pointers& pointers() { return engine.Service<Pointers>(); }
    const Input& input() { return engine.Service<Input>(); }

    Engine engine;
};

}  // namespace engine::testing
