/*
 * Pins down when the engine calls components: creation, fixed and frame steps, activation,
 * destruction and template instances. Many of the tests attach Recorders, which write entries such
 * as "a.Update" into a shared journal, then run frames of a chosen length and compare the journal
 * entry by entry. Others watch objects through Ref, which turns false once its target is gone. The
 * fixed step is 0.02 s, so the frame length decides how many fixed steps a frame contains.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/core/Template.h"

namespace engine {
namespace {

using testing::CountOf;
using testing::Recorder;
using Journal = std::vector<std::string>;

TEST(Lifecycle, AwakeAndEnableAtCreationStartBeforeTheFirstStep) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    engine.scene().CreateObject("a").AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    journal.clear();
    // Exactly one fixed step long, so Start has to come before FixedUpdate and not merely before
    // Update.
    engine.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));

    journal.clear();
    engine.Frame(0.005);  // too short for a fixed step
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, StartComesBeforeAFrameStepEvenWithoutAFixedStep) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    engine.scene().CreateObject("a").AddComponent<Recorder>(journal, "a");
    // Drops the Awake and OnEnable entries written while the component was added.
    journal.clear();
    engine.Frame(0.001);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate"}));
}

// Time left over from one frame counts towards the next. Frames of 0.05 s run 2 steps and keep
// 0.01, then have 0.06 and run 3. With the cap of a third of a second, the first long frame fits
// 16 steps and keeps about 0.013 s, which gives the second its 17th.
TEST(Lifecycle, FixedStepsPerFrameFollowTheFrameTime) {
    struct Case {
        double frameTime;
        std::vector<int> steps;  // per frame
    };
    const Case cases[] = {
        {0.02, {1, 1, 1, 1}},
        {1.0 / 60.0, {0, 1, 1, 1, 1, 1, 0}},  // 60 Hz frames over a 50 Hz step
        {0.01, {0, 1, 0, 1}},
        {0.05, {2, 3, 2, 3}},
        {2.0, {16, 17, 16}},  // one frame advances at most a third of a second
    };
    for (const Case& c : cases) {
        // A new engine per case, because leftover time from the previous one would shift the
        // counts.
        Engine engine;
        std::vector<int> steps;
        // Frame returns the number of fixed steps it ran.
        for (std::size_t i = 0; i < c.steps.size(); ++i) steps.push_back(engine.Frame(c.frameTime));
        EXPECT_EQ(steps, c.steps) << "frame time " << c.frameTime;
    }
}

// Marks the end of each fixed step in the journal. The engine constructs its services and passes
// just itself, so the journal has to be set afterwards, and before the first fixed step, as the
// hook dereferences it unchecked.
class AfterStepProbe : public EngineService {
public:
    explicit AfterStepProbe(Engine&) {}
    void AfterFixedUpdate() override { journal->push_back("physics"); }
    Journal* journal = nullptr;
};

TEST(Lifecycle, EveryFixedStepEndsWithThePhysicsHookAndLateUpdateFollowsEveryUpdate) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    engine.Service<AfterStepProbe>().journal = &journal;
    engine.scene().CreateObject("a").AddComponent<Recorder>(journal, "a");
    engine.scene().CreateObject("b").AddComponent<Recorder>(journal, "b");
    journal.clear();
    // Two fixed steps. Start runs right before a component's own first step, not in a round of its
    // own, so b.Start comes after a.FixedUpdate.
    engine.Frame(0.04);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "b.Start", "b.FixedUpdate", "physics",
                                "a.FixedUpdate", "b.FixedUpdate", "physics", "a.Update", "b.Update",
                                "a.LateUpdate", "b.LateUpdate"}));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& doomed = engine.scene().CreateObject("doomed");
    doomed.AddComponent<Recorder>(journal, "d");
    GameObject& child = engine.scene().CreateObject("child", &doomed.transform());
    // Refs are needed because the plain references must not be used once the frame has removed the
    // objects.
    Ref<GameObject> doomedRef = doomed;
    Ref<Recorder> childRecorder = &child.AddComponent<Recorder>(journal, "c");

    engine.scene().Destroy(doomed);
    EXPECT_TRUE(doomedRef) << "still there until the frame ends";
    journal.clear();
    engine.Frame(0.02);
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(childRecorder) << "children go with their parent";
    // A doomed object still takes part in the frame in which it was condemned.
    EXPECT_EQ(CountOf(journal, "d.Update"), 1);
    EXPECT_EQ(CountOf(journal, "d.OnDisable"), 1);
    EXPECT_EQ(CountOf(journal, "d.OnDestroy"), 1);
    EXPECT_EQ(CountOf(journal, "c.OnDestroy"), 1);
    EXPECT_EQ(engine.scene().objectCount(), 0u);
}

// Destroys its target from inside its own Update, and itself in the target's OnDestroy chain.
class Destroyer : public Component {
public:
    // Turns false when the target is gone, so later Updates leave it alone.
    Ref<GameObject> target;
    void Update() override {
        if (target) Destroy(*target);
    }
};

// While its own object is being destroyed, it asks for the destruction of another one.
class SelfDestroyOnDestroyOfOther : public Component {
public:
    Ref<GameObject> alsoDestroy;
    void OnDestroy() override {
        if (alsoDestroy) Destroy(*alsoDestroy);
    }
};

// The chain runs through a single frame: killer's Update condemns victim, victim's OnDestroy at
// the end of the frame condemns bystander, and bystander must go as well. The end-of-frame work
// therefore has to pick up requests that arrive while it is running. Killer is the one object
// left.
TEST(Lifecycle, DestroysFromCallbacksOfOtherObjectsAreSafeAndComplete) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& victim = scene.CreateObject("victim");
    GameObject& bystander = scene.CreateObject("bystander");
    victim.AddComponent<SelfDestroyOnDestroyOfOther>().alsoDestroy = &bystander;
    scene.CreateObject("killer").AddComponent<Destroyer>().target = &victim;
    Ref<GameObject> victimRef = victim;
    Ref<GameObject> bystanderRef = bystander;

    engine.Frame(0.02);
    EXPECT_FALSE(victimRef);
    EXPECT_FALSE(bystanderRef) << "a destroy asked for in OnDestroy lands in the same frame";
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST(Lifecycle, DestroyingAComponentAloneLeavesItsObject) {
    Journal journal;
    Engine engine;
    GameObject& object = engine.scene().CreateObject("keeper");
    Recorder& doomed = object.AddComponent<Recorder>(journal, "d");
    object.AddComponent<Recorder>(journal, "k");
    Ref<Recorder> doomedRef = doomed;
    engine.scene().Destroy(doomed);
    engine.Frame(0.02);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(object.components().size(), 1u);
    journal.clear();
    engine.Frame(0.02);
    // No Start appears, since "k" had its own in the frame before, and nothing from "d", which was
    // removed there.
    EXPECT_EQ(journal, (Journal{"k.FixedUpdate", "k.Update", "k.LateUpdate"}));
}

TEST(Lifecycle, DelayedDestroyWaitsInGameTime) {
    Engine engine;
    GameObject& object = engine.scene().CreateObject("later");
    Ref<GameObject> ref = object;
    engine.scene().Destroy(object, 0.1f);
    // Four frames make 0.08 s, short of the 0.1 s delay; the fifth reaches it, and the object is
    // gone when that frame ends.
    for (int i = 0; i < 4; ++i) engine.Frame(0.02);
    EXPECT_TRUE(ref);
    engine.Frame(0.02);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DeactivationStopsStepsAndReactivationResumesWithoutASecondAwake) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& parent = engine.scene().CreateObject("parent");
    GameObject& child = engine.scene().CreateObject("child", &parent.transform());
    child.AddComponent<Recorder>(journal, "c");
    // Gets Start out of the way, so that its absence after reactivation means it is not repeated.
    engine.Frame(0.02);

    journal.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own switch stays on while its parent is off, which is why switching the parent
    // back on is enough to revive it.
    EXPECT_TRUE(child.activeSelf());
    engine.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));

    journal.clear();
    parent.SetActive(true);
    engine.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"c.OnEnable", "c.FixedUpdate", "c.Update", "c.LateUpdate"}));
}

TEST(Lifecycle, ComponentsOnInactiveObjectsAwakeOnFirstActivation) {
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
    GameObject& object = engine.scene().CreateObject("sleeper");
    object.SetActive(false);
    Recorder& recorder = object.AddComponent<Recorder>(journal, "s");
    // Now both switches are off, the object's and the component's. Awake waits for the object
    // alone, OnEnable for both.
    recorder.SetEnabled(false);
    engine.Frame(0.02);
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"s.Awake"})) << "a disabled component awakes but is not enabled";
    recorder.SetEnabled(true);
    EXPECT_EQ(journal, (Journal{"s.Awake", "s.OnEnable"}));
}

class FieldReader : public Component {
public:
    int value = 0;
    // Starts at a value that tells the outcomes apart: -1 means Awake did not run, 0 that it ran
    // before the field was set, and 7 that it ran afterwards.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

class TwoObjectTemplate : public Template {
public:
    GameObject& Build(Scene& scene) const override {
        GameObject& root = scene.CreateObject("fx");
        // The value is assigned after AddComponent returns. On an ordinary active object Awake
        // would already have run by then, so seeing 7 in Awake depends on Instantiate holding it
        // back until Build is done.
        scene.CreateObject("spark", &root.transform()).AddComponent<FieldReader>().value = 7;
        return root;
    }
};

TEST(Lifecycle, InstantiateWakesTheTreeAfterItsFieldsAreSet) {
    Engine engine;
    const TwoObjectTemplate fx;
    GameObject& first = engine.scene().Instantiate(fx, {1, 2, 3}, EulerToQuat({0, 90, 0}));
    GameObject& second = engine.scene().Instantiate(fx, {0, 0, 0}, kIdentity);
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.transform().position(), Vec3(1, 2, 3));
    EXPECT_EQ(first.transform().Find("spark")->gameObject().GetComponent<FieldReader>()->seenInAwake, 7);
    EXPECT_EQ(second.transform().Find("spark")->gameObject().GetComponent<FieldReader>()->seenInAwake, 7);
}

TEST(Lifecycle, TagsAreIndexedAndFindSeesOnlyActiveObjects) {
    Engine engine;
    Scene& scene = engine.scene();
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    GameObject& c = scene.CreateObject("c");
    a.SetTag("Enemy");
    b.SetTag("Enemy");
    c.SetTag("Player");
    b.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Player"), &c);
    EXPECT_EQ(scene.FindGameObjectsWithTag("Enemy"), (std::vector<GameObject*>{&a}));
    // Retagging takes the object out of its old tag's results. The other Enemy is inactive, so the
    // lookup below finds none.
    a.SetTag("Untagged");
    EXPECT_EQ(scene.FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(scene.Find("c"), &c);
    EXPECT_EQ(scene.Find("b"), nullptr);
    EXPECT_EQ(scene.FindWithTag("nobody"), nullptr);
}

}  // namespace
}  // namespace engine
