// Every component class the game registers can be named in a content file, and its fields reach
// the component built from it.
#include <functional>
#include <string>

#include "GameContent.h"
#include "camera/HeroCamera.h"
#include "camera/UnderWaterFX.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PrimitiveMesh.h"
#include "game/LevelBounds.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"
#include "hero/HeroSwim.h"
#include "hero/JoystickGetAxis.h"

namespace kurokumo::test {
namespace {

using engine::GameObject;
using engine::Vec3;

// One row of the table test below. `type` and `fields` are pasted into a scene's JSON, and `check`
// runs once on the object that comes out. A class may have more than one row, as MeshRenderer
// does, when one set of fields can't show all the forms its values may take.
struct FieldCase {
    std::string type;
    std::string fields;  // the component's JSON members after "type", may be empty
    // Gets the object the row built and must look the component up itself. An ASSERT in it leaves
    // only the lambda: the failure is recorded, and the loop goes on to the next row.
    std::function<void(GameObject&)> check;
};

// Returns a reference into the component the scene holds, so it is for use inside a row's check,
// before the scene is cleared for the next row. The test is an EXPECT since gtest's fatal ASSERT
// macros compile only in functions that return void.
template <class T>
T& Get(GameObject& object) {
    T* component = object.GetComponent<T>();
    EXPECT_NE(component, nullptr);
    return *component;
}

// Loads one component at a time through the same JSON path as a real scene, so a row tests the
// type's registration and its field binding together.
class ComponentRegistration : public GameContent {
protected:
    // The object "Probe" with one component of `type`.
    GameObject* Build(const FieldCase& c) {
        // The comma is added only when there are fields. Type Blur with `"iterations": 5` gives `{
        // "type": "Blur", "iterations": 5 }`, while DynamicMesh with no fields gives `{ "type":
        // "DynamicMesh" }`; a comma left before the brace would not be valid JSON.
        const std::string component = R"({ "type": ")" + c.type + "\"" + (c.fields.empty() ? "" : ", " + c.fields) + " }";
        // The name matters beyond the lookup below: rows that need a reference to another object
        // write "Probe" and so point the component at its own object.
        const auto error = LoadText(R"({ "objects": [{ "name": "Probe", "components": [)" + component + "] }] }");
        // No error becomes an empty string, so a failed load prints the loader's own message next
        // to the type.
        EXPECT_EQ(error.value_or(""), "") << c.type;
        return engine.scene().Find("Probe");
    }

    // HeroAnim and HeroCamera complain when built without their partners; fields still bind.
    engine::Log::Capture complaints;
};

// Each row goes through Build, its own check and a cleared scene. The values are picked to be
// recognisable when read back, so a field that was skipped or bound to its neighbour shows up as a
// mismatch.
TEST_F(ComponentRegistration, EveryTypeIsBuiltWithItsFields) {
    const FieldCase cases[] = {
        {"Rigidbody", R"("mass": 70, "freezeRotation": true, "interpolate": true)",
         [](GameObject& o) {
             auto& body = Get<engine::Rigidbody>(o);
             EXPECT_FLOAT_EQ(body.mass, 70.0f);
             EXPECT_TRUE(body.freezeRotation);
             EXPECT_TRUE(body.interpolate);
         }},
        {"BoxCollider", R"("size": [2, 3, 4], "isTrigger": true)",
         [](GameObject& o) {
             EXPECT_EQ(Get<engine::BoxCollider>(o).size, Vec3(2, 3, 4));
             EXPECT_TRUE(Get<engine::BoxCollider>(o).isTrigger);
         }},
        {"SphereCollider", R"("radius": 0.25, "friction": 0)",
         [](GameObject& o) {
             // A friction of 0 is a legal value and has to arrive as 0, unlike a radius, which
             // must be more than 0.
             EXPECT_FLOAT_EQ(Get<engine::SphereCollider>(o).radius, 0.25f);
             EXPECT_FLOAT_EQ(Get<engine::SphereCollider>(o).friction, 0.0f);
         }},
        {"CapsuleCollider", R"("height": 1.8, "center": [0, 0.9, 0])",
         [](GameObject& o) {
             EXPECT_FLOAT_EQ(Get<engine::CapsuleCollider>(o).height, 1.8f);
             EXPECT_EQ(Get<engine::CapsuleCollider>(o).center, Vec3(0, 0.9f, 0));
         }},
        {"CharacterController", R"("slopeLimit": 30)",
         [](GameObject& o) { EXPECT_FLOAT_EQ(Get<engine::CharacterController>(o).slopeLimit, 30.0f); }},
        {"ClipPlayer", R"("clipFile": "clips/hero/hero.json", "defaultClip": "walk")",
         [](GameObject& o) {
             // The defaultClip has to name a clip of the clipFile given beside it, or the load
             // itself fails, so the two fields belong together in this row.
             auto& player = Get<engine::ClipPlayer>(o);
             EXPECT_EQ(player.defaultClip, "walk");
             // The file's clips are the player's states once it woke.
             ASSERT_NE(player["walk"], nullptr);
             EXPECT_NE(player["roll"], nullptr);
         }},
        {"Camera", R"("clearFlags": "SolidColor", "fieldOfView": 45)",
         [](GameObject& o) {
             // Enum fields are written in content as the enumerator's name, not as a number.
             EXPECT_EQ(Get<engine::Camera>(o).clearFlags, engine::CameraClearFlags::SolidColor);
             EXPECT_FLOAT_EQ(Get<engine::Camera>(o).fieldOfView, 45.0f);
         }},
        {"Light", R"("intensity": 2, "color": [1, 0.5, 0, 1])",
         [](GameObject& o) {
             EXPECT_FLOAT_EQ(Get<engine::Light>(o).intensity, 2.0f);
             EXPECT_EQ(Get<engine::Light>(o).color, engine::Color(1, 0.5f, 0, 1));
         }},
        {"MeshRenderer", R"("mesh": "Sphere", "material": [1, 0, 0])",
         [](GameObject& o) {
             auto& renderer = Get<engine::MeshRenderer>(o);
             EXPECT_EQ(renderer.mesh, engine::SharedPrimitiveMesh(engine::PrimitiveType::Sphere));
             // The row gives three numbers, red, green and blue; the alpha left out comes back as
             // 1.
             EXPECT_EQ(renderer.material.color, engine::Color(1, 0, 0, 1));
         }},
        {"MeshRenderer", R"("material": [0, 0, 1, 0.5])",
         [](GameObject& o) {
             EXPECT_EQ(Get<engine::MeshRenderer>(o).material.color, engine::Color(0, 0, 1, 0.5f));
             // With four numbers the last is the alpha, and 0.5 makes the material count as
             // transparent. This row names no mesh, which also shows that a MeshRenderer loads
             // without one.
             EXPECT_TRUE(Get<engine::MeshRenderer>(o).material.transparent());
         }},
        {"DynamicMesh", "", [](GameObject& o) { EXPECT_NE(o.GetComponent<engine::DynamicMesh>(), nullptr); }},
        {"ParticleEffect", R"("emitter": "Splash", "playOnAwake": false)",
         [](GameObject& o) {
             auto& effect = Get<engine::ParticleEffect>(o);
             // The content names a look, and the expected numbers come from that look's own
             // definition. Retuning the splash therefore doesn't break this test.
             const auto splash = engine::ParticleEmitter::ForLook(engine::ParticleLook::Splash);
             EXPECT_EQ(effect.emitter.burstCount, splash.burstCount);
             EXPECT_FLOAT_EQ(effect.emitter.lifetime, splash.lifetime);
             // The row sets playOnAwake to false, so the effect must not be running after the
             // load.
             EXPECT_FALSE(effect.isPlaying());
         }},
        {"MotionBlur", R"("blurAmount": 0.5)",
         [](GameObject& o) { EXPECT_FLOAT_EQ(Get<engine::MotionBlur>(o).blurAmount, 0.5f); }},
        {"Blur", R"("iterations": 5)", [](GameObject& o) { EXPECT_EQ(Get<engine::Blur>(o).iterations, 5); }},
        {"Glow", R"("glowIntensity": 0.7)",
         [](GameObject& o) { EXPECT_FLOAT_EQ(Get<engine::Glow>(o).glowIntensity, 0.7f); }},
        {"AudioSource", R"("clip": "sounds/jump.wav", "volume": 0.4, "playOnAwake": false)",
         [](GameObject& o) {
             auto& source = Get<engine::AudioSource>(o);
             // Fatal, because the next line reads through the pointer. A length above 0 then shows
             // that the clip holds sound and isn't just an empty object.
             ASSERT_NE(source.clip, nullptr);
             EXPECT_GT(source.clip->length(), 0.0);
             EXPECT_FLOAT_EQ(source.volume, 0.4f);
         }},
        {"HeroMotor", R"("mouseRotSpeed": 50, "groundedOffsetRay": -0.2, "groundLayers": 512)",
         [](GameObject& o) {
             auto& motor = Get<HeroMotor>(o);
             EXPECT_FLOAT_EQ(motor.mouseRotSpeed, 50.0f);
             EXPECT_FLOAT_EQ(motor.groundedOffsetRay, -0.2f);
             // Layer masks are plain integers in content, with one bit for each layer: 512 is 1 <<
             // 9, so it selects layer 9 alone.
             EXPECT_EQ(motor.groundLayers, engine::LayerBit(9));
         }},
        {"HeroClimb", R"("climbSpeed": 1.5)", [](GameObject& o) { EXPECT_FLOAT_EQ(Get<HeroClimb>(o).climbSpeed, 1.5f); }},
        {"HeroSwim", R"("liftVector": [0, 3, 0], "splashFX": "FX_Splash")",
         [](GameObject& o) {
             EXPECT_EQ(Get<HeroSwim>(o).liftVector, Vec3(0, 3, 0));
             // Only the binding is checked here: the name has to turn into something, whatever
             // effect it is.
             EXPECT_NE(Get<HeroSwim>(o).splashFX, nullptr);
         }},
        {"HeroPhysic", R"("startRagdollForce": 12)",
         [](GameObject& o) { EXPECT_FLOAT_EQ(Get<HeroPhysic>(o).startRagdollForce, 12.0f); }},
        {"HeroAnim", R"("runSpeed": 3.5, "rootBone": "Probe", "spine": "Probe", "spine2": "Probe", "head": "Probe",
                        "Sword_Hand_temp": ["Probe", "Probe", "Probe", "Probe"],
                        "Sword_Holster_temp": ["Probe", "Probe", "Probe", "Probe"])",
         [](GameObject& o) {
             EXPECT_FLOAT_EQ(Get<HeroAnim>(o).runSpeed, 3.5f);
             // A reference is written as an object's name and resolved to that object's transform.
             // The row fills in the bones and both sets of four sword points because HeroAnim
             // refuses to load with a required one null; "Probe" stands in for them all.
             EXPECT_EQ(Get<HeroAnim>(o).rootBone.get(), &o.transform());
         }},
        {"JoystickGetAxis", "", [](GameObject& o) { EXPECT_NE(o.GetComponent<JoystickGetAxis>(), nullptr); }},
        {"LevelBounds", R"("hero": "Probe", "center": [0, 20, 0], "size": [90, 60, 90])",
         [](GameObject& o) {
             auto& bounds = Get<LevelBounds>(o);
             EXPECT_EQ(bounds.hero.get(), &o.transform());
             EXPECT_EQ(bounds.center, Vec3(0, 20, 0));
             EXPECT_EQ(bounds.size, Vec3(90, 60, 90));
         }},
        {"HeroCamera", R"("cam": "Probe")", [](GameObject& o) { EXPECT_EQ(Get<HeroCamera>(o).cam.get(), &o.transform()); }},
        {"UnderWaterFX", "", [](GameObject& o) { EXPECT_NE(o.GetComponent<UnderWaterFX>(), nullptr); }},
    };
    for (const FieldCase& c : cases) {
        // Type and fields together, since the type alone would not tell the two MeshRenderer rows
        // apart.
        SCOPED_TRACE(c.type + " " + c.fields);
        GameObject* probe = Build(c);
        // Stops the whole test rather than one row, as the check dereferences the pointer.
        ASSERT_NE(probe, nullptr);
        c.check(*probe);
        // Every row names its object "Probe". Without the clearing, the next Find could return the
        // object of an earlier row, and its check would read the wrong component.
        engine.scene().ClearForLoad();
    }
}

// Covers values that have to be looked up or parsed: paths, clips, mesh and particle looks,
// colours and enum names. Each must stop the load with a message that gives the reason.
TEST_F(ComponentRegistration, BadAssetNamesAreLoadErrorsThatSayWhy) {
    struct Case {
        std::string component;
        std::string error;  // a part of the one error line
    };
    // A path is judged by where its steps lead, not by how it starts: in `clips/../../secret.json`
    // the first `..` returns to the content root and the second climbs above it. Going out and
    // back in by a folder name is refused as well.
    const Case cases[] = {
        {R"("type": "ClipPlayer", "clipFile": "/etc/passwd")", "'/etc/passwd' is absolute"},
        {R"("type": "ClipPlayer", "clipFile": "../content/clips/hero/hero.json")", "leaves the content root"},
        {R"("type": "ClipPlayer", "clipFile": "clips/../../secret.json")", "leaves the content root"},
        {R"("type": "ClipPlayer", "clipFile": "clips/none.json")", "clips/none.json: cannot open the clip file"},
        {R"("type": "ClipPlayer", "clipFile": "")", "an empty asset path"},
        {R"("type": "AudioSource", "clip": "../sounds/jump.wav")", "leaves the content root"},
        {R"("type": "AudioSource", "clip": "/tmp/jump.wav")", "is absolute"},
        {R"("type": "AudioSource", "clip": 3)", "expected the name of an audio clip or null"},
        {R"("type": "MeshRenderer", "mesh": "Teapot")", "no primitive mesh 'Teapot'"},
        {R"("type": "MeshRenderer", "material": [1, 0])", "expected a colour of 3 or 4 numbers"},
        {R"("type": "MeshRenderer", "material": "red")", "expected a colour of 3 or 4 numbers"},
        {R"("type": "ParticleEffect", "emitter": "Smoke")", "no particle look 'Smoke'"},
        {R"("type": "Camera", "clearFlags": "Sky")", "expected one of Skybox, SolidColor, Depth, Nothing"},
    };
    for (const Case& c : cases) {
        const auto error = LoadText(R"({ "objects": [{ "name": "Probe", "components": [{ )" + c.component + " }] }] }");
        // Fatal, because the lines below dereference the error.
        ASSERT_TRUE(error.has_value()) << c.component;
        // The reason is matched as a part of the line, so the wording around it may change, but
        // file and object must always be named.
        EXPECT_NE(error->find("inline.json: object 'Probe'"), std::string::npos) << *error;
        EXPECT_NE(error->find(c.error), std::string::npos) << *error;
        // A refused load leaves no "Probe" behind, which is also why this loop needs no clearing
        // between its rows.
        EXPECT_EQ(engine.scene().Find("Probe"), nullptr);
    }
}

}  // namespace
}  // namespace kurokumo::test
