/*
 * Checks type lookups on a Scene: matches include derived and cross-cast types, come in creation
 * order, leave out inactive or disabled components, and stay right while the scene changes. The
 * fixture's Add puts each component on a new object, and Found turns matches into labels so that a
 * whole result is compared at once. Several tests ask once before they change the scene, so an
 * answer merely repeated from the first ask would fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

class Marker : public Component {
public:
    // Inside the parentheses label means the parameter, which hides the member. Code added to the
    // body would see the moved-from parameter unless it wrote this->label.
    explicit Marker(std::string label) : label(std::move(label)) {}
    std::string label;
};
class Special : public Marker {
public:
    using Marker::Marker;
};
// Implemented beside Component, so finding it is a cross-cast.
class Labelled {
public:
    virtual ~Labelled() = default;
    virtual std::string Label() const = 0;
};
class Sign : public Component, public Labelled {
public:
    explicit Sign(std::string label) : label_(std::move(label)) {}
    std::string Label() const override { return label_; }

private:
    std::string label_;
};

// T needs an accessible label member, which Marker and Special have. Sign keeps its text private,
// so it is checked through Labelled::Label instead.
template <class T>
std::vector<std::string> Found(const Scene& scene) {
    std::vector<std::string> labels;
    for (T* match : scene.FindObjectsOfType<T>()) labels.push_back(match->label);
    return labels;
}
using Labels = std::vector<std::string>;

class ObjectsOfTypeTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay below engine: members are initialized in declaration order, and this reference is
    // taken from it.
    Scene& scene = engine.scene();
    template <class T>
    T& Add(const std::string& label) {
        return scene.CreateObject(label).AddComponent<T>(label);
    }
};

TEST_F(ObjectsOfTypeTest, FindsDerivedTypesInCreationOrderWhetherAskedBeforeOrAfter) {
    Add<Marker>("m1");
    Add<Special>("s1");
    EXPECT_EQ(Found<Marker>(scene), (Labels{"m1", "s1"}));  // first ask: built from what is there
    Add<Marker>("m2");
    Add<Special>("s2");
    Add<Sign>("sign");
    EXPECT_EQ(Found<Marker>(scene), (Labels{"m1", "s1", "m2", "s2"}));
    EXPECT_EQ(Found<Special>(scene), (Labels{"s1", "s2"}));  // first ask after all were added
    EXPECT_EQ(scene.FindObjectOfType<Special>()->label, "s1");
    ASSERT_NE(scene.FindObjectOfType<Labelled>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<Labelled>()->Label(), "sign");
}

TEST_F(ObjectsOfTypeTest, SwitchedOffObjectsDropOutAndComeBackInTheirPlace) {
    Add<Marker>("a");
    Marker& b = Add<Marker>("b");
    Marker& c = Add<Marker>("c");
    EXPECT_EQ(Found<Marker>(scene), (Labels{"a", "b", "c"}));

    b.gameObject().SetActive(false);
    c.SetEnabled(false);
    EXPECT_EQ(Found<Marker>(scene), (Labels{"a"}));
    // Switched back on in the opposite order, c before b, so the expected a, b, c shows that place
    // follows creation and not the latest activation.
    c.SetEnabled(true);
    b.gameObject().SetActive(true);
    EXPECT_EQ(Found<Marker>(scene), (Labels{"a", "b", "c"}));

    // An inactive parent hides its child's components; one created inactive appears on activation.
    GameObject& group = scene.CreateObject("group");
    group.SetActive(false);
    scene.CreateObject("late", &group.transform()).AddComponent<Marker>("late");
    EXPECT_EQ(Found<Marker>(scene), (Labels{"a", "b", "c"}));
    group.SetActive(true);
    EXPECT_EQ(Found<Marker>(scene), (Labels{"a", "b", "c", "late"}));
}

TEST_F(ObjectsOfTypeTest, DestroyedComponentsLeaveAtTheEndOfTheFrame) {
    Marker& a = Add<Marker>("a");
    Add<Marker>("b");
    Marker& c = Add<Marker>("c");
    Add<Marker>("d");
    scene.Destroy(a.gameObject());
    // One call destroys a whole object and the other a single component. Both stay in the results
    // until Frame has run.
    scene.Destroy(c);
    EXPECT_EQ(Found<Marker>(scene), (Labels{"a", "b", "c", "d"})) << "still there within the frame";
    engine.Frame(0.02);
    EXPECT_EQ(Found<Marker>(scene), (Labels{"b", "d"}));
    Add<Marker>("e");
    EXPECT_EQ(Found<Marker>(scene), (Labels{"b", "d", "e"}));
}

// Changes the scene from inside a step, as game scripts do, and records what it finds then.
class Changer : public Component {
public:
    void Update() override {
        // Update runs every frame, so the flag limits the changes to the first one.
        if (done_) return;
        done_ = true;
        scene().CreateObject("spawned").AddComponent<Marker>("spawned");
        // The first match is the oldest active Marker, "first" in the test below. With it switched
        // off, the lookup that follows gives "last" and "spawned".
        scene().FindObjectOfType<Marker>()->gameObject().SetActive(false);
        seen = Found<Marker>(scene());
        // Visits see only what was there when the walk began, whatever a visit adds or asks.
        scene().ForEachObjectOfType<Marker>([&](Marker* match) {
            walked.push_back(match->label);
            // A Special is also a Marker, so a walk that took in new objects would feed itself
            // without end. Two visits leave exactly two "during walk" objects.
            scene().CreateObject("during walk").AddComponent<Special>("during walk");
            (void)scene().FindObjectsOfType<Changer>();
        });
    }
    Labels seen;
    Labels walked;

private:
    bool done_ = false;
};

TEST_F(ObjectsOfTypeTest, ChangesDuringAStepShowAtOnceAndKeepTheOrder) {
    Add<Marker>("first");
    Changer& changer = scene.CreateObject("changer").AddComponent<Changer>();
    Add<Marker>("last");
    EXPECT_EQ(Found<Marker>(scene), (Labels{"first", "last"}));

    engine.Frame(0.02);
    EXPECT_EQ(changer.seen, (Labels{"last", "spawned"}));
    EXPECT_EQ(changer.walked, (Labels{"last", "spawned"}));
    EXPECT_EQ(Found<Marker>(scene), (Labels{"last", "spawned", "during walk", "during walk"}));
}

}  // namespace
}  // namespace engine
