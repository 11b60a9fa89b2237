// The game's own component classes refuse content they cannot work with: the load fails with one
// line naming file, object, component and field, and leaves nothing in the scene.
#include <string>

#include "GameContent.h"

namespace kurokumo::test {
namespace {

using ContentRules = GameContent;

// Compares the whole error line, so a change to a message's wording, or to the way a number is
// printed, has to be made here too.
TEST_F(ContentRules, ContentTheComponentsCannotWorkWithIsALoadError) {
    struct Case {
        std::string component;  // the JSON members of the one component of "Probe"
        std::string error;      // the error line after "inline.json: object 'Probe': "
    };
    // Each row breaks one rule and is otherwise complete, so the expected line can only come from
    // that rule. The HeroAnim row without a head, for instance, still fills in every other bone
    // and sword point. List elements are counted from 0: the null in third place is reported as
    // element 2. A missing field and an explicit null give the same message, as the two HeroCamera
    // rows show.
    const Case cases[] = {
        {R"("type": "BoxCollider", "size": [1, 0, 1])",
         "component 'BoxCollider' field 'size': every number must be more than 0, got [1, 0, 1]"},
        {R"("type": "BoxCollider", "size": [-2, 1, 1])",
         "component 'BoxCollider' field 'size': every number must be more than 0, got [-2, 1, 1]"},
        {R"("type": "SphereCollider", "radius": 0)", "component 'SphereCollider' field 'radius': must be more than 0, got 0"},
        {R"("type": "CapsuleCollider", "radius": -0.3)",
         "component 'CapsuleCollider' field 'radius': must be more than 0, got -0.3"},
        {R"("type": "CapsuleCollider", "height": 0)", "component 'CapsuleCollider' field 'height': must be more than 0, got 0"},
        {R"("type": "CharacterController", "radius": 0)",
         "component 'CharacterController' field 'radius': must be more than 0, got 0"},
        {R"("type": "CharacterController", "height": -1)",
         "component 'CharacterController' field 'height': must be more than 0, got -1"},
        {R"("type": "Rigidbody", "mass": 0)", "component 'Rigidbody' field 'mass': must be more than 0, got 0"},
        {R"("type": "Rigidbody", "mass": -70)", "component 'Rigidbody' field 'mass': must be more than 0, got -70"},
        {R"("type": "ClipPlayer", "clipFile": "clips/hero/hero.json", "defaultClip": "moonwalk")",
         "component 'ClipPlayer' field 'defaultClip': 'moonwalk' names no clip of clips/hero/hero.json"},
        {R"("type": "ClipPlayer", "defaultClip": "idle")",
         "component 'ClipPlayer' field 'defaultClip': 'idle' names no clip: the player has no clip file"},
        {R"("type": "HeroCamera")", "component 'HeroCamera' field 'cam': is required, but null"},
        {R"("type": "HeroCamera", "cam": null)", "component 'HeroCamera' field 'cam': is required, but null"},
        {R"("type": "LevelBounds")", "component 'LevelBounds' field 'hero': is required, but null"},
        {R"("type": "LevelBounds", "hero": "Probe", "size": [90, -60, 90])",
         "component 'LevelBounds' field 'size': every number must be more than 0, got [90, -60, 90]"},
        {R"("type": "HeroAnim", "rootBone": "Probe", "spine": "Probe", "spine2": "Probe",
            "Sword_Hand_temp": ["Probe", "Probe", "Probe", "Probe"], "Sword_Holster_temp": ["Probe", "Probe", "Probe", "Probe"])",
         "component 'HeroAnim' field 'head': is required, but null"},
        {R"("type": "HeroAnim", "rootBone": "Probe", "spine": "Probe", "spine2": "Probe", "head": "Probe",
            "Sword_Hand_temp": ["Probe", "Probe", null, "Probe"], "Sword_Holster_temp": ["Probe", "Probe", "Probe", "Probe"])",
         "component 'HeroAnim' field 'Sword_Hand_temp': element 2 is required, but null"},
        // A sword's attack would leave a fist live through every slash.
        {R"("type": "StrikingLimb", "attacks": ["Unarmed_L1", "Attack_L1"])",
         "component 'StrikingLimb' field 'attacks': 'Attack_L1' is not an unarmed strike"},
        {R"("type": "StrikingLimb", "attacks": ["Jab"])", "component 'StrikingLimb' field 'attacks': 'Jab' is not an unarmed strike"},
    };
    for (const Case& c : cases) {
        // The component's JSON identifies the row in a failure, as several rows share a type.
        SCOPED_TRACE(c.component);
        const auto error = LoadText(R"({ "objects": [{ "name": "Probe", "components": [{ )" + c.component + " }] }] }");
        // A load that wrongly succeeds gives an empty string here, which can't equal a line
        // starting with "inline.json", so it fails as well.
        EXPECT_EQ(error.value_or(""), "inline.json: object 'Probe': " + c.error);
        // Counts all objects, not just "Probe", so nothing half built may stay. It also means the
        // next row starts from an empty scene.
        EXPECT_EQ(engine.scene().objectCount(), 0u);
    }
}

// The prefab can't be loaded alone, as its HeroCamera has no camera of its own to point at. The
// scene has to supply one through an override.
TEST_F(ContentRules, TheHeroPrefabNeedsTheCameraTheSceneGivesIt) {
    // The message names the object as the prefab calls it, "_Ninja", not by the prefab's name
    // "Ninja".
    EXPECT_EQ(LoadText(R"({ "objects": [{ "prefab": "Ninja" }] })").value_or(""),
              "inline.json: object '_Ninja': component 'HeroCamera' field 'cam': is required, but null");
    // The failed load must leave the scene empty before the second one runs in the same test.
    EXPECT_EQ(engine.scene().objectCount(), 0u);
    // The same prefab now loads without error: the override sets `cam` to "Eye", an object of the
    // same scene. The required field is thus judged after the overrides are applied, not on the
    // prefab's own values.
    EXPECT_EQ(LoadText(R"({ "objects": [{ "name": "Eye" }, { "prefab": "Ninja",
        "overrides": { "": { "components": { "HeroCamera": { "cam": "Eye" } } } } }] })")
                  .value_or(""),
              "");
}

}  // namespace
}  // namespace kurokumo::test
