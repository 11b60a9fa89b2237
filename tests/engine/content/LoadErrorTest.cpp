/*
 * Feeds faulty scene descriptions to the loader and checks the error text that comes back. Most of
 * the work is one table: a JSON scene paired with the message fragment it must provoke. One loop
 * passes the scenes through the fixture's LoadText into a single shared engine and, after each
 * attempt, requires an error on one line and a scene without objects. Two small builders produce
 * the repetitive scene texts, and a short second test covers a path with no file behind it.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"

namespace engine::testing {
namespace {

using LoadErrors = ContentTest;

// One object "A" with a Mover whose fields are `fields`.
std::string MoverScene(const std::string& fields) {
    // The text is pasted in raw after a comma, so `fields` has to be one or more complete key and
    // value pairs without a trailing comma. For example, "speed": 1 completes the Mover's braces,
    // while an empty string would leave a dangling comma and turn the case into a JSON syntax
    // error.
    return R"({"objects": [{"name": "A", "components": [{"type": "Mover", )" + fields + "}]}]}";
}

// Builds a chain of single children from the inside out: the loop starts with the innermost object
// and wraps it `depth` times. Nested(0) holds one object and Nested(101) holds 102, so its
// innermost object has 101 ancestors, one more than the 100 named in the expected message.
std::string Nested(int depth) {
    std::string text = R"({"name": "n"})";
    for (int i = 0; i < depth; ++i) text = R"({"name": "n", "children": [)" + text + "]}";
    return R"({"objects": [)" + text + "]}";
}

// Objects are named by their path from the root, joined with slashes, so a fault in child B of A
// is reported at 'A/B'. List elements count from 0: in [1, "2", 3] the text is element 1. The
// cut-off first scene is 26 characters long, so its parse error lies at column 27, just past the
// end.
TEST_F(LoadErrors, EachFaultNamesFileObjectAndFieldAndBuildsNothing) {
    const struct {
        // A complete scene file as text. It is a std::string because some cases are assembled at
        // run time by the builders above.
        std::string text;
        // A fragment that may match anywhere in the error. Cases that begin with "inline.json: "
        // also pin the file name, the others just the part that matters to them; for 1e300 the
        // fragment stops after the first digits of a very long number. KUROKUMO_TEST_DIR is joined
        // to its neighbours as an adjacent literal, so it has to expand to a string literal.
        std::string message;
    } cases[] = {
        {R"({"objects": [{"name": "A",)", "inline.json: bad JSON: parse error at line 1, column 27"},
        {"[]", "inline.json: expected an object holding \"objects\", got a list of 0"},
        {R"({"objects": [], "extra": 1})", "inline.json: unknown key 'extra'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         "inline.json: object 'A/B': unknown component 'Nope'"},
        {R"({"objects": [{"name": "A", "components": [{"speed": 1}]}]})",
         "object 'A': a component without a \"type\" text"},
        {R"({"objects": [{"name": "A", "colour": 1}]})", "object 'A': unknown key 'colour'"},
        {R"({"objects": [{"name": "A", "layer": 32}]})", "object 'A': layer: there are layers 0 to 31 only"},
        {R"({"objects": [{"name": "A", "active": 1}]})", "object 'A': active: expected true or false, got the number 1"},
        {R"({"objects": [{"name": "A", "transform": {"position": [1, 2]}}]})",
         "object 'A': transform position: expected a list of 3 numbers, got a list of 2"},
        {R"({"objects": [{"name": "A", "transform": {"size": [1, 2, 3]}}]})", "object 'A': transform: unknown key 'size'"},
        {Nested(101), "objects nested deeper than 100"},
        {MoverScene(R"("sped": 1)"), "inline.json: object 'A': component 'Mover': unknown field 'sped'"},
        {MoverScene(R"("speed": "fast")"),
         "inline.json: object 'A': component 'Mover' field 'speed': expected a number, got a text"},
        {MoverScene(R"("speed": 1e300)"), "field 'speed': the number 1000000"},
        {MoverScene(R"("count": 1.5)"), "field 'count': expected a whole number, got the number 1.5"},
        {MoverScene(R"("count": 10000000000)"), "field 'count': the number 10000000000 is out of range"},
        {MoverScene(R"("flying": "yes")"), "field 'flying': expected true or false, got a text"},
        {MoverScene(R"("offset": [1, "2", 3])"), "field 'offset': element 1: expected a number, got a text"},
        {MoverScene(R"("turn": 90)"), "field 'turn': expected a list of 3 numbers, got the number 90"},
        {MoverScene(R"("clips": ["a", 3])"), "field 'clips': element 1: expected a text, got the number 3"},
        {MoverScene(R"("gait": "Fly")"), "field 'gait': expected one of Walk, Run, Sneak (or its number), got a text"},
        {MoverScene(R"("gait": 2)"), "field 'gait': expected one of Walk, Run, Sneak"},
        {MoverScene(R"("enabled": "no")"), "object 'A': component 'Mover' enabled: expected true or false"},
        {MoverScene(R"("target": "Ghost")"), "object 'A': component 'Mover' field 'target': no object at 'Ghost'"},
        {MoverScene(R"("bone": "A/")"), "field 'bone': no object at 'A/'"},
        {MoverScene(R"("guards": ["A"])"), "field 'guards': expected a list of 2, got a list of 1"},
        {MoverScene(R"("waypoints": ["A", ""])"),
         "field 'waypoints': element 1: expected an object path or null, got a text"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Follower", "mover": "A"}]}]})",
         "object 'A': component 'Follower' field 'mover': 'A' has no Mover component"},
        {MoverScene(R"("effect": "FX_Nothing")"), "field 'effect': template 'FX_Nothing': "},
        {MoverScene(R"("effect": "../scenes/Level")"), "'../scenes/Level' is not a plain resource name"},
        {MoverScene(R"("hitSound": "boom")"), "field 'hitSound': no sound 'boom'"},
        {MoverScene(R"("hitSound": 7)"), "field 'hitSound': expected the name of a sound or null, got the number 7"},
        {MoverScene(R"("icon": "logo")"), "field 'icon': no reader is registered for this field's type"},
        {R"({"objects": [{"prefab": "Ghost"}]})", "object 'Ghost': prefab 'Ghost': "},
        {R"({"objects": [{"prefab": 3}]})", "prefab: expected a template name, got the number 3"},
        {R"({"objects": [{"prefab": "Ninja", "name": "X"}]})", "object 'Ninja': unknown key 'name'"},
        {R"({"objects": [{"prefab": "Broken"}]})",
         "prefab 'Broken': " KUROKUMO_TEST_DIR
         "/fixtures/resources/Broken.json: object 'Broken': component 'Mover' field 'speed': expected a number"},
        {R"({"objects": [{"prefab": "Loop"}]})", "templates include each other: Loop -> Loop"},
        {R"({"objects": [{"prefab": "TwoRoots"}]})", "a template holds exactly one root object, not 2"},
        {R"({"objects": [{"prefab": "Ninja", "overrides": {"root/neck": {}}}]})",
         "object 'Ninja': override path 'root/neck' is not in the prefab"},
        {R"({"objects": [{"prefab": "Ninja", "overrides": {"root": {"components": {"Mover": {}}}}}]})",
         "object 'Ninja/root': no component 'Mover' to override"},
        {R"({"objects": [{"prefab": "Ninja", "overrides": {"": {"components": {"Mover": {"speed": true}}}}}]})",
         "object 'Ninja': component 'Mover' field 'speed': expected a number, got a boolean"},
        {R"({"objects": [{"prefab": "Ninja", "overrides": {"": {"children": []}}}]})",
         "object 'Ninja': unknown override 'children'"},
        {R"({"objects": [{"prefab": "Ninja", "overrides": {"": {"components": {"Mover": {"target": "Nobody"}}}}}]})",
         "object 'Ninja': component 'Mover' field 'target': no object at 'Nobody'"},
    };
    for (const auto& c : cases) {
        const auto error = LoadText(c.text);
        // This has to be an ASSERT because the checks below dereference the error. A scene that
        // loads without complaint therefore ends the test, and the cases after it do not run.
        ASSERT_TRUE(error) << c.text;
        EXPECT_NE(error->find(c.message), std::string::npos) << "got:  " << *error << "\nwant: " << c.message;
        // An error has to fit on one line, whatever the parser or the faulty text contributed to
        // it.
        EXPECT_EQ(error->find('\n'), std::string::npos) << *error;
        // Loading is all or nothing. Even where object A itself is valid and just one Mover field
        // is wrong, A must not be left in the scene.
        EXPECT_EQ(engine.scene().objectCount(), 0u) << c.text;
    }
}

TEST_F(LoadErrors, AMissingSceneFileIsNamed) {
    // The path is handed over as it stands, without the content root in front, and the error must
    // repeat it in the same form. The whole message is compared here, not a fragment.
    const auto error = LoadSceneFile(engine.scene(), resources, "nowhere/Gone.json");
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "nowhere/Gone.json: no such file");
}

}  // namespace
}  // namespace engine::testing
