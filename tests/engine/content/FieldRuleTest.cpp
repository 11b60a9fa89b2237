// Field rules of a component class (required, positive, any check) hold for the component as
// bound, references included; a file that breaks one loads nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

// A rope between an anchor and posts, tied at the post it names.
class Rope : public Component {
public:
    float length = 1.0f;  // m
    Vec3 size{0.1f};      // m
    int knots = 2;
    Ref<GameObject> anchor;
    std::vector<Ref<Transform>> posts;
    std::string tiedTo;  // a post's name; empty for none

    // Static because a failed load leaves no rope to ask. It carries over from test to test, so
    // the fixture sets it back to zero.
    inline static int woken = 0;
    void Awake() override { ++woken; }

    // A rule applies to the field named just before it. On size, positive covers each of the
    // numbers, and on posts, required covers each element. The check on tiedTo is given the whole
    // rope, so it can compare that field with posts.
    static void Describe(FieldList<Rope>& fields) {
        fields.field("length", &Rope::length)
            .positive()
            .field("size", &Rope::size)
            .positive()
            .field("knots", &Rope::knots)
            .positive()
            .field("anchor", &Rope::anchor)
            .required()
            .field("posts", &Rope::posts)
            .required()
            .field("tiedTo", &Rope::tiedTo)
            .check([](const Rope& rope) -> ReadError {
                // The post is tested before it is used, so a null element just does not match.
                const auto named = [&](const Ref<Transform>& post) { return post && post->gameObject().name() == rope.tiedTo; };
                // An empty name passes whatever the posts are; any other name must belong to one
                // of them.
                if (rope.tiedTo.empty() || std::any_of(rope.posts.begin(), rope.posts.end(), named)) return std::nullopt;
                return "names no post of the rope";
            });
    }
};

class FieldRules : public ContentTest {
protected:
    // The base constructor has already run, so Rope joins the components registered there.
    FieldRules() {
        resources.registry().Register<Rope>("Rope");
        Rope::woken = 0;
    }

    // A scene of a post and a hook, and a rope whose fields are `fields` after "type".
    ReadError LoadRope(const std::string& fields) {
        // The text is pasted in after a comma, so it must hold at least one field and no comma at
        // its end. Post is a child of Yard, hence the path "Yard/Post" in the cases.
        return LoadText(R"({ "objects": [
            { "name": "Yard", "components": [{ "type": "Rope", )" + fields + R"( }],
              "children": [{ "name": "Post" }] },
            { "name": "Hook" } ] })");
    }
};

TEST_F(FieldRules, ABrokenRuleIsOneErrorNamingTheFieldAndLeavesNothing) {
    struct Case {
        std::string fields;
        std::string field;
        std::string what;
    };
    // Satisfies both required references, so a row that adds to it breaks only the rule it adds.
    const std::string fine = R"("anchor": "Hook", "posts": ["Yard/Post"])";
    // Elements count from 0, so the null second post is element 1. In the last row Hook does exist
    // in the scene, but it is the anchor and not one of the posts, and the check refuses it.
    const Case cases[] = {
        {R"("posts": ["Yard/Post"])", "anchor", "is required, but null"},  // left out: the default is null
        {R"("anchor": null, "posts": ["Yard/Post"])", "anchor", "is required, but null"},
        {R"("anchor": "Hook", "posts": ["Yard/Post", null])", "posts", "element 1 is required, but null"},
        {fine + R"(, "length": 0)", "length", "must be more than 0, got 0"},
        {fine + R"(, "length": -2.5)", "length", "must be more than 0, got -2.5"},
        {fine + R"(, "knots": -1)", "knots", "must be more than 0, got -1"},
        {fine + R"(, "size": [0.1, 0, 0.1])", "size", "every number must be more than 0, got [0.1, 0, 0.1]"},
        {fine + R"(, "tiedTo": "Hook")", "tiedTo", "names no post of the rope"},
    };
    // The rows share one scene. That works because a failed load leaves it empty, which the object
    // count confirms for each row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const ReadError error = LoadRope(c.fields);
        // value_or turns a load that succeeds into an empty string, which then shows up as a
        // mismatch.
        EXPECT_EQ(error.value_or(""), "inline.json: object 'Yard': component 'Rope' field '" + c.field + "': " + c.what);
        EXPECT_EQ(engine.scene().objectCount(), 0u);
        // Gives any Awake still waiting the chance to run before the counter is checked.
        engine.Frame(0.02);
        EXPECT_EQ(Rope::woken, 0);
    }
}

TEST_F(FieldRules, RulesSeeReferencesBoundAcrossTheWholeFile) {
    // The rope comes first; its anchor and the post it is tied to come later in the file.
    ASSERT_EQ(LoadText(R"({ "objects": [
        { "name": "Yard", "components": [{ "type": "Rope", "anchor": "Hook", "posts": ["Far/Post"], "tiedTo": "Post" }] },
        { "name": "Hook" },
        { "name": "Far", "children": [{ "name": "Post" }] } ] })")
                  .value_or(""),
              "");
    // Compares with the object found by path, so the reference has to lead to that very object and
    // not just to one of the same name.
    EXPECT_EQ(Get<Rope>("Yard").anchor, &Object("Hook"));
    EXPECT_EQ(Rope::woken, 1);
}

// The prefab itself has no anchor. The first scene supplies one by an override, where the empty
// key addresses the prefab's root object; the second places the prefab bare and is refused. The
// rule is therefore judged on the values left after overrides.
TEST_F(FieldRules, APrefabMayLeaveARequiredFieldToTheSceneThatPlacesIt) {
    ASSERT_EQ(LoadText(R"({ "objects": [
        { "name": "Hook" },
        { "prefab": "Rope", "overrides": { "": { "components": { "Rope": { "anchor": "Hook" } } } } } ] })")
                  .value_or(""),
              "");
    EXPECT_EQ(Get<Rope>("Rope").anchor, &Object("Hook"));

    // Empties the scene, so the second load is not mixed with the Hook and the Rope of the first.
    engine.scene().ClearForLoad();
    EXPECT_EQ(LoadText(R"({ "objects": [{ "prefab": "Rope" }] })").value_or(""),
              "inline.json: object 'Rope': component 'Rope' field 'anchor': is required, but null");
}

// With no scene file to refuse, a broken rule has a milder result here: one log line and a
// disabled component, while the object is still built.
TEST_F(FieldRules, ATemplateBuiltByItselfSwitchesOffWhatBreaksARule) {
    const Template* rope = resources.Load("Rope");
    ASSERT_NE(rope, nullptr);
    // Starts after Load, so the single line counted below comes from Instantiate.
    Log::Capture log;
    GameObject& built = engine.scene().Instantiate(*rope, {}, kIdentity);
    ASSERT_EQ(log.lines().size(), 1u);
    // The message names the prefab's own file, since no scene text takes part.
    EXPECT_NE(log.lines()[0].text.find("resources/Rope.json: object 'Rope': component 'Rope' field 'anchor': is required"),
              std::string::npos)
        << log.lines()[0].text;
    EXPECT_FALSE(built.GetComponent<Rope>()->enabled());
}

}  // namespace
}  // namespace engine::testing
