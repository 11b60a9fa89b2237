/*
 * Gives the scene-loading tests their common ground: component classes whose Describe functions
 * tie names in scene text to members, and a fixture that registers them with the engine's
 * resources. A test passes JSON to LoadText, which fills the engine's scene, and then reads the
 * outcome through Object and Get. Sound names are resolved by a reader that the fixture's
 * constructor registers, out of the fixture's own table.
 */
#pragma once
// A small set of components covering every kind of scene field, registered on a fresh engine
// whose content root is the fixtures folder next to the tests.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"

namespace engine::testing {

// Sneak is 5, not 2, so a reader that used a name's place in the list instead of its value would
// be found out.
enum class Gait { Walk = 0, Run = 1, Sneak = 5 };

// Asset types owned by some other library; only Sound gets a reader.
struct Sound {
    std::string name;
};
struct Sprite {};

class Mover : public Component {
public:
    float speed = 2.5f;  // units per second
    int count = 3;
    bool flying = false;
    std::string clip = "idle";
    Vec3 offset{0.0f, 0.5f, 0.0f};
    Vec4 tint{1.0f, 1.0f, 1.0f, 1.0f};
    Quat turn = kIdentity;
    Gait gait = Gait::Walk;
    Ref<GameObject> target;
    Ref<Transform> bone;
    std::vector<Ref<GameObject>> waypoints;
    std::array<Ref<GameObject>, 2> guards;  // one per slot
    std::vector<std::string> clips{"a"};
    const Template* effect = nullptr;
    // Not owned: the registered reader makes it point into the fixture's sounds map.
    const Sound* hitSound = nullptr;
    const Sprite* icon = nullptr;

    std::string targetAtAwake;  // shows that fields are bound before Awake

    // Writes "none" when there is no target, which sets an Awake that found nothing apart from one
    // that never ran and left the string empty.
    void Awake() override { targetAtAwake = target ? target->name() : "none"; }

    // The strings are the keys used in scene text, so renaming a member leaves scenes valid while
    // changing a string does not. An enum field also lists the names its values go by.
    static void Describe(FieldList<Mover>& fields) {
        fields.field("speed", &Mover::speed)
            .field("count", &Mover::count)
            .field("flying", &Mover::flying)
            .field("clip", &Mover::clip)
            .field("offset", &Mover::offset)
            .field("tint", &Mover::tint)
            .field("turn", &Mover::turn)
            .field("gait", &Mover::gait, {{"Walk", Gait::Walk}, {"Run", Gait::Run}, {"Sneak", Gait::Sneak}})
            .field("target", &Mover::target)
            .field("bone", &Mover::bone)
            .field("waypoints", &Mover::waypoints)
            .field("guards", &Mover::guards)
            .field("clips", &Mover::clips)
            .field("effect", &Mover::effect)
            .field("hitSound", &Mover::hitSound)
            .field("icon", &Mover::icon);
    }
};

class Follower : public Component {
public:
    Ref<Mover> mover;
    // A count instead of a flag, so that a second enabling shows.
    int enableCalls = 0;

    void OnEnable() override { ++enableCalls; }

    static void Describe(FieldList<Follower>& fields) { fields.field("mover", &Follower::mover); }
};

// A class with no scene fields at all.
class Marker : public Component {};

class ContentTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so resources can be used here.
    ContentTest() {
        resources.SetContentRoot(KUROKUMO_TEST_DIR "/fixtures");
        ComponentRegistry& registry = resources.registry();
        registry.Register<Mover>("Mover");
        registry.Register<Follower>("Follower");
        registry.Register<Marker>("Marker");
        // The reader returns an error text, or nullopt once it has set out. The pointer it hands
        // over stays valid when a test adds further sounds, because std::map does not move its
        // entries.
        registry.RegisterAsset<const Sound*>("a sound", [this](std::string_view name, const Sound*& out) -> ReadError {
            const auto found = sounds.find(std::string(name));
            if (found == sounds.end()) return "no sound '" + std::string(name) + "'";
            out = &found->second;
            return std::nullopt;
        });
    }

    // Returns nullopt on success. Otherwise the text begins with "inline.json", the name given
    // here in place of a file.
    ReadError LoadText(const std::string& text) {
        return LoadSceneText(engine.scene(), resources, "inline.json", text);
    }

    // ADD_FAILURE marks the test as failed but does not end it. The function must still return a
    // reference, so an unknown path yields a newly created object and the test runs on without
    // following a null pointer.
    GameObject& Object(std::string_view path) {
        GameObject* found = engine.scene().Find(path);
        if (!found) ADD_FAILURE() << "no object " << path;
        return found ? *found : engine.scene().CreateObject("missing");
    }

    // Works like Object, adding the component if it is absent. Object is called again in that
    // case, so one wrong path can report more than one failure.
    template <class T>
    T& Get(std::string_view path) {
        T* found = Object(path).GetComponent<T>();
        if (!found) ADD_FAILURE() << "no component on " << path;
        return found ? *found : Object(path).AddComponent<T>();
    }

    // Declared before the engine and so destroyed after it: the reader and the loaded components
    // hold pointers into this map.
    std::map<std::string, Sound> sounds{{"clang", {"clang"}}};
    Engine engine;
    // Needs the engine above it to be built first.
    Resources& resources = engine.Service<Resources>();
};

}  // namespace engine::testing
