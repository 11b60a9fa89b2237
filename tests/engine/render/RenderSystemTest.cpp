/*
 * Checks what the render system hands to its renderer for a frame: which meshes are listed, in
 * what order, and with which culling, shadow, effect and camera data. Each test builds a scene in
 * a real engine, runs it through Frame() and reads the RenderFrame that the headless renderer
 * received. The helpers place boxes in the scene and find them again in the frame by the address
 * of their material. Components, settings and queued text must be in place before Frame(), since
 * that call produces the data being checked.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {

// A camera at the origin looking along +z and the headless renderer to look at what it was given.
class RenderSystemTest : public ::testing::Test {
protected:
    RenderSystemTest() {
        auto null = std::make_unique<NullRenderer>();
        // The raw pointer is taken before the move empties the unique_ptr. The render system owns
        // the renderer from then on, so the fixture must not delete it.
        renderer = null.get();
        render.SetRenderer(std::move(null));
        eye.SetTag("MainCamera");
        eye.AddComponent<Camera>();
    }
    // On the view axis the distance from the camera equals z, so tests use z both to place a box
    // and to recognise its item. An alpha below 1 makes the box see-through.
    MeshRenderer& Shape(const char* name, float z, float alpha = 1.0f) { return Box(name, {0, 0, z}, Vec3(1), alpha); }
    MeshRenderer& Box(const char* name, const Vec3& position, const Vec3& scale, float alpha = 1.0f) {
        GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(scale);
        return object.AddComponent<MeshRenderer>(PrimitiveType::Box, Color(1, 1, 1, alpha));
    }
    // The frame's item of `renderer`, if it has one.
    static const DrawItem* ItemOf(const RenderFrame& frame, const MeshRenderer& renderer) {
        for (const auto* list : {&frame.opaque, &frame.transparent}) {
            for (const DrawItem& item : *list) {
                // The item points at the renderer's own material, not at a copy, so the address
                // tells boxes apart even when their colours are equal.
                if (item.material == &renderer.material) return &item;
            }
        }
        return nullptr;
    }
    // Being listed is not enough: a shadow caster out of view stays in the frame with inView
    // false. A renderer without an item counts as not drawn too.
    static bool Drawn(const RenderFrame& frame, const MeshRenderer& renderer) {
        const DrawItem* item = ItemOf(frame, renderer);
        return item && item->inView;
    }
    // Returns a reference into the renderer, so finish reading one result before calling this
    // again, or copy what must last.
    const RenderFrame& Frame() {
        engine.Frame(1.0 / 60.0);
        return renderer->lastFrame();
    }

    // Members are initialised in declaration order, so the engine must come first: render and eye
    // are references obtained from it.
    Engine engine;
    RenderSystem& render = engine.Service<RenderSystem>();
    NullRenderer* renderer = nullptr;
    GameObject& eye = engine.scene().CreateObject("Main Camera");
};

TEST_F(RenderSystemTest, DrawsOnlyActiveEnabledRenderersSolidNearFirstSeeThroughFarFirst) {
    Shape("far", 9);
    Shape("near", 2);
    // Here the whole object is inactive; on the next line only the renderer component is off.
    // Neither may reach a list.
    Shape("hidden", 3).gameObject().SetActive(false);
    Shape("off", 4).SetEnabled(false);
    Shape("glass far", 8, 0.5f);
    Shape("glass near", 5, 0.5f);
    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.opaque.size(), 2u);
    EXPECT_FLOAT_EQ(frame.opaque[0].distance, 2.0f);
    EXPECT_FLOAT_EQ(frame.opaque[1].distance, 9.0f);
    ASSERT_EQ(frame.transparent.size(), 2u);
    EXPECT_FLOAT_EQ(frame.transparent[0].distance, 8.0f);
    EXPECT_FLOAT_EQ(frame.transparent[1].distance, 5.0f);
}

TEST_F(RenderSystemTest, WithoutACameraNothingOfTheSceneIsDrawn) {
    Shape("box", 3);
    // The box stands in front of the eye, so only the missing camera can account for the empty
    // list.
    eye.SetActive(false);
    const RenderFrame& frame = Frame();
    EXPECT_FALSE(frame.hasCamera);
    EXPECT_TRUE(frame.opaque.empty());
}

TEST_F(RenderSystemTest, ABrokenDynamicMeshIsSkippedAndReportedOncePerVersion) {
    Mesh& mesh = engine.scene().CreateObject("trail").AddComponent<DynamicMesh>().editable();
    mesh.SetVertices({{0, 0, 1}, {0, 1, 1}, {1, 1, 1}});
    // Three vertices allow indices 0 to 2, so 7 is out of range.
    mesh.SetTriangles({0, 1, 7});
    Log::Capture log;
    EXPECT_TRUE(Frame().transparent.empty());
    Frame();
    EXPECT_EQ(log.Count("cannot draw the mesh of trail: triangle index 7"), 1);
    // New triangles make a new version of the mesh, so it is judged afresh and drawn. A failure
    // remembered for the object alone would keep the trail hidden.
    mesh.SetTriangles({0, 1, 2});
    EXPECT_EQ(Frame().transparent.size(), 1u);
}

TEST_F(RenderSystemTest, OnlyEnabledEffectsOnTheMainCameraReachTheFrame) {
    // Each effect but the glow fails one condition: the blur is on the camera but disabled, the
    // motion blur is enabled but on another object.
    eye.AddComponent<Blur>().SetEnabled(false);
    eye.AddComponent<Glow>().glowIntensity = 0.4f;
    engine.scene().CreateObject("elsewhere").AddComponent<MotionBlur>();
    const ScreenEffects effects = Frame().effects;
    EXPECT_FALSE(effects.blur.has_value());
    EXPECT_FALSE(effects.motionBlur.has_value());
    ASSERT_TRUE(effects.glow.has_value());
    EXPECT_FLOAT_EQ(effects.glow->intensity, 0.4f);
}

TEST_F(RenderSystemTest, MotionBlurAmountIsKeptWhereThePictureStillMoves) {
    MotionBlur& blur = eye.AddComponent<MotionBlur>();
    // Pairs of the amount set and the amount drawn: below 0 becomes 0, 1.5 is cut to 0.92, and
    // values between pass unchanged. Even 0 must arrive as a value, because the optional is
    // dereferenced in every case.
    const std::pair<float, float> cases[] = {{-0.01f, 0.0f}, {0.35f, 0.35f}, {0.7f, 0.7f}, {1.5f, 0.92f}};
    for (auto [amount, drawn] : cases) {
        blur.blurAmount = amount;
        EXPECT_FLOAT_EQ(*Frame().effects.motionBlur, drawn) << amount;
    }
}

TEST_F(RenderSystemTest, ScreenTextLastsOneFrame) {
    render.DrawText("F3", {10, 10}, 16.0f);
    // The two characters of the text give two overlay entries. The next frame has none, as nothing
    // was queued again.
    ASSERT_EQ(Frame().overlay.size(), 2u);
    EXPECT_TRUE(Frame().overlay.empty());
}

TEST_F(RenderSystemTest, FollowsTheCameraSettingsAndTheViewportShape) {
    Camera& camera = *eye.GetComponent<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color32(21, 20, 54, 5);
    // 400 by 100 gives the aspect ratio of 4 that the expected projection is built with.
    render.SetViewportSize(400, 100);
    const RenderFrame& frame = Frame();
    EXPECT_EQ(frame.clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(frame.background, Color32(21, 20, 54, 5));
    EXPECT_EQ(frame.projection, camera.ProjectionMatrix(4.0f));
}

TEST_F(RenderSystemTest, OnlySolidSurfacesThatAskForItCastShadows) {
    // The distances 2 to 6 serve as names for the shapes, and the trail is the item at 0. Being
    // unlit does not stop a solid surface from casting, while blending does, even at full alpha.
    Shape("solid", 2);
    Shape("unlit", 3).material.shading = Shading::Unlit;
    Shape("opted out", 4).castShadows = false;
    Shape("glass", 5, 0.5f);
    Shape("blended", 6).material.blended = true;
    Mesh& trail = engine.scene().CreateObject("trail").AddComponent<DynamicMesh>().editable();
    trail.SetVertices({{0, 0, 1}, {0, 1, 1}, {1, 1, 1}});
    trail.SetTriangles({0, 1, 2});
    const RenderFrame& frame = Frame();
    std::vector<std::pair<float, bool>> casts;
    for (const auto* list : {&frame.opaque, &frame.transparent}) {
        for (const DrawItem& item : *list) casts.emplace_back(item.distance, item.castsShadow);
    }
    // The opaque list runs near to far and the transparent one far to near, so sorting by distance
    // gives one order to compare.
    std::sort(casts.begin(), casts.end());
    const std::vector<std::pair<float, bool>> expected = {{0.0f, false}, {2.0f, true}, {3.0f, true},
                                                          {4.0f, false}, {5.0f, false}, {6.0f, false}};
    EXPECT_EQ(casts, expected);
}

TEST_F(RenderSystemTest, TheSunHasAShadowMapOnlyWhenShadowsAreOnAndReachPastTheNearPlane) {
    engine.scene().CreateObject("sun").AddComponent<Light>();
    EXPECT_TRUE(Frame().sun->shadowViewProjection.has_value());
    // So short a distance ends before the view's near plane, which leaves no visible depth to
    // shadow.
    render.settings().shadowDistance = 0.2f;
    EXPECT_FALSE(Frame().sun->shadowViewProjection.has_value());
    // The distance is made usable again so that the switch on the next line is the only reason for
    // the missing map.
    render.settings().shadowDistance = 40.0f;
    render.settings().shadows = false;
    const RenderFrame& frame = Frame();
    ASSERT_TRUE(frame.sun.has_value());
    EXPECT_FALSE(frame.sun->shadowViewProjection.has_value());
}

TEST_F(RenderSystemTest, TheMainPassLeavesOutWhatLiesWhollyOutsideTheView) {
    // 60° high at 16:9: 5 m ahead the view reaches 2.9 m up and 5.1 m to the side.
    struct Case {
        const char* name;
        Vec3 position;
        Vec3 scale;
        bool drawn;
    };
    // Boxes have sides of 1 before scaling. The one at x 6.5 scaled by 4 spans 4.5 to 8.5, so its
    // centre is outside the 5.1 m reach but its side is not. The beam spans z -15 to 5 around a
    // centre behind the camera. Both would be lost if only centres were tested.
    const Case cases[] = {
        {"ahead", {0, 0, 5}, Vec3(1), true},
        {"behind", {0, 0, -5}, Vec3(1), false},
        {"beside", {8, 0, 5}, Vec3(1), false},
        {"above", {0, 5, 5}, Vec3(1), false},
        {"beyond the far plane", {0, 0, 1002}, Vec3(1), false},
        {"across the far plane", {0, 0, 1000}, Vec3(1), true},
        {"around the camera", {0, 0, 0}, Vec3(1), true},
        {"centre outside, side across", {6.5f, 0, 5}, Vec3(4), true},
        {"a beam from behind into view", {0, 0, -5}, {1, 1, 20}, true},
    };
    std::vector<MeshRenderer*> boxes;
    for (const Case& c : cases) boxes.push_back(&Box(c.name, c.position, c.scale));
    const RenderFrame& frame = Frame();
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(Drawn(frame, *boxes[i]), cases[i].drawn) << cases[i].name;
}

TEST_F(RenderSystemTest, OutOfViewOnlyCastersStayListedForTheShadowPass) {
    // All three stand behind the camera. Only the first casts a shadow, so it alone is still worth
    // listing.
    const MeshRenderer& caster = Shape("caster", -5);
    MeshRenderer& solid = Shape("opted out", -6);
    solid.castShadows = false;
    const MeshRenderer& glass = Shape("glass", -7, 0.5f);
    const RenderFrame& frame = Frame();
    const DrawItem* listed = ItemOf(frame, caster);
    ASSERT_NE(listed, nullptr);
    EXPECT_FALSE(listed->inView);
    EXPECT_TRUE(listed->castsShadow);
    EXPECT_EQ(ItemOf(frame, solid), nullptr);
    EXPECT_EQ(ItemOf(frame, glass), nullptr);
}

TEST_F(RenderSystemTest, CullingFollowsAMovingCameraAndAMovingObject) {
    const MeshRenderer& ahead = Shape("ahead", 5);
    const MeshRenderer& behind = Shape("behind", -5);
    MeshRenderer& mover = Shape("mover", -8);
    EXPECT_TRUE(Drawn(Frame(), ahead));
    // Half a turn makes the camera look along -z, so the boxes ahead and behind swap roles without
    // moving.
    eye.transform().SetEulerAngles({0, 180, 0});
    const RenderFrame& turned = Frame();
    EXPECT_FALSE(Drawn(turned, ahead));
    EXPECT_TRUE(Drawn(turned, behind));
    EXPECT_TRUE(Drawn(turned, mover));
    mover.transform().SetPosition({0, 0, 8});
    EXPECT_FALSE(Drawn(Frame(), mover));
}

TEST_F(RenderSystemTest, ARoundShapeSmallOnScreenIsDrawnCoarselyFaceted) {
    // A capsule's bounds are 1.2 m in radius: 76 pixels from 10 m, 5 from 150 m.
    struct Case {
        const char* name;
        PrimitiveType shape;
        float z;
        float viewHeight;  // pixels
        bool coarse;
    };
    // The third case has three times the pixels of the second, so the capsule's radius grows from
    // 5 to about 15 pixels and the full mesh stays. The box keeps its own mesh however small it
    // gets.
    const Case cases[] = {
        {"a near capsule", PrimitiveType::Capsule, 10, 720, false},
        {"a far capsule", PrimitiveType::Capsule, 150, 720, true},
        {"a far capsule on a tall screen", PrimitiveType::Capsule, 150, 2160, false},
        {"a far sphere", PrimitiveType::Sphere, 100, 720, true},
        {"a far box", PrimitiveType::Box, 150, 720, false},
    };
    for (const Case& c : cases) {
        // The width follows the height at 16:9, 1280 for 720 and 3840 for 2160, so only the pixel
        // count differs between cases.
        render.SetViewportSize(static_cast<int>(c.viewHeight * 16 / 9), static_cast<int>(c.viewHeight));
        GameObject& object = engine.scene().CreateObject(c.name);
        object.transform().SetPosition({0, 0, c.z});
        const MeshRenderer& shape = object.AddComponent<MeshRenderer>(c.shape);
        const DrawItem* item = ItemOf(Frame(), shape);
        ASSERT_NE(item, nullptr) << c.name;
        const Mesh* coarse = CoarsePrimitiveMesh(*shape.mesh);
        EXPECT_EQ(item->mesh, c.coarse ? coarse : shape.mesh.get()) << c.name;
        // Destroyed last, because shape is a component of this object and is read by the checks
        // above.
        engine.scene().Destroy(object);
    }
}

}  // namespace
}  // namespace engine
