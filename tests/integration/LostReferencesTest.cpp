// A component that loses something it holds while the game runs (its body, its camera object,
// its clip player, the hero it watches) says so once and switches itself off; the frames run on.
#include <functional>
#include <string>

#include "GameContent.h"
#include "camera/HeroCamera.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "engine/physics/Rigidbody.h"
#include "game/LevelBounds.h"
#include "hero/HeroAnim.h"
#include "hero/HeroMotor.h"
#include "viewer/ClipViewer.h"

namespace kurokumo::test {
namespace {

using engine::Component;
using engine::GameObject;
using engine::Scene;

// Runs, jumps and rolls, so every step of the hero is busy when the loss comes.
constexpr const char* kBusyHero = R"({ "steps": [
    { "frame": 1, "axes": { "Vertical": 1, "Mouse X": 0.4 } },
    { "frame": 30, "buttons": { "Jump": "down" } }, { "frame": 34, "buttons": { "Jump": "up" } },
    { "frame": 60, "keys": { "D": "tap" }, "axes": { "Horizontal": 1 } }, { "frame": 66, "keys": { "D": "tap" } },
    { "frame": 90, "buttons": { "Jump": "down" } }, { "frame": 94, "buttons": { "Jump": "up" } } ] })";

// One row per loss. The holder itself must survive the destroy step, because its component is
// looked up again at the end.
struct Loss {
    std::string name;
    std::string scene;
    std::string holder;  // the object whose component loses something
    // Gets the scene as well as the holder, because the thing lost may be another object, such as
    // the camera or the hero.
    std::function<void(Scene&, GameObject&)> destroy;
    std::string line;  // the one error line
    // Finds the component expected to be off; a function, since its type differs from row to row.
    std::function<const Component*(GameObject&)> switchedOff;
};

class LostReferences : public GameContent, public ::testing::WithParamInterface<Loss> {};

TEST_P(LostReferences, TheHolderSaysSoOnceAndSwitchesOff) {
    const Loss& loss = GetParam();
    ASSERT_EQ(engine.scenes().LoadNow(loss.scene).value_or(""), "");
    engine::TimelineParse timeline = engine::ParseTimeline(kBusyHero, "busy.json");
    ASSERT_EQ(timeline.error, "");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    GameObject* holder = engine.scene().Find(loss.holder);
    ASSERT_NE(holder, nullptr);

    // Capturing starts only after loading and input setup, so just the lines logged by the running
    // frames are counted.
    engine::Log::Capture log;
    // 0.4 s of normal running first, so the component has been at work with its reference before
    // it disappears.
    for (int frame = 0; frame < 20; ++frame) engine.Frame(0.02);
    loss.destroy(engine.scene(), *holder);
    // Another 2 s. The timeline's jumps at frames 30 and 90 and its roll at 60 all come after the
    // loss at frame 20, so they reach a hero who is already missing something.
    for (int frame = 0; frame < 120; ++frame) engine.Frame(1.0 / 60.0);

    // Exactly one line rules out both a silent loss and a message repeated on each of the 120
    // frames, and also a complaint from any other component. It is an assertion because front()
    // needs a line to read.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines().front().text, loss.line);
    EXPECT_FALSE(loss.switchedOff(*holder)->enabled());
}

template <class T>
void DestroyComponent(Scene& scene, GameObject& object) {
    // The object must still have a T, as the pointer is dereferenced unchecked. The signature
    // matches Loss::destroy, so an instance can stand in a row directly.
    scene.Destroy(*object.GetComponent<T>());
}

// The rows differ in where the loss happens: some destroy a component on the holder, while
// HeroCameraObject and LevelHero destroy another object the holder refers to. Each name becomes
// part of a test name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Runs, LostReferences,
    ::testing::Values(
        Loss{"HeroBody", "Practice", "_Ninja", DestroyComponent<engine::Rigidbody>,
             "HeroMotor on '_Ninja' lost its Rigidbody and is switched off",
             [](GameObject& o) -> const Component* { return o.GetComponent<HeroMotor>(); }},
        Loss{"HeroCameraObject", "Practice", "_Ninja",
             [](Scene& scene, GameObject&) { scene.Destroy(*scene.Find("Main Camera")); },
             "HeroCamera on '_Ninja' lost its camera object (cam) and is switched off",
             [](GameObject& o) -> const Component* { return o.GetComponent<HeroCamera>(); }},
        Loss{"HeroClips", "Practice", "_Ninja", DestroyComponent<engine::ClipPlayer>,
             "HeroAnim on '_Ninja' lost its ClipPlayer and is switched off",
             [](GameObject& o) -> const Component* { return o.GetComponent<HeroAnim>(); }},
        Loss{"LevelHero", "Practice", "Level", [](Scene& scene, GameObject&) { scene.Destroy(*scene.Find("_Ninja")); },
             "LevelBounds on 'Level' lost its hero and is switched off",
             [](GameObject& o) -> const Component* { return o.GetComponent<LevelBounds>(); }},
        Loss{"ViewerClips", "ClipViewer", "Ninja", DestroyComponent<engine::ClipPlayer>,
             "ClipViewer on 'Ninja' lost its ClipPlayer and is switched off",
             [](GameObject& o) -> const Component* { return o.GetComponent<ClipViewer>(); }}),
    [](const ::testing::TestParamInfo<Loss>& info) { return info.param.name; });

}  // namespace
}  // namespace kurokumo::test
