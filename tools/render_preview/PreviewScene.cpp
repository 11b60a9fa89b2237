/*
 * Fills a scene with fixed objects in a single call. Plain solids go through one helper, the
 * ribbon's mesh is written vertex by vertex, and the dust, sun and camera get their components
 * directly. The capsule, the ribbon and the camera's aim all follow the hero's centre from the
 * header, so moving it moves all three, while the camera itself stays put. Nothing is kept between
 * calls, so a second call on the same scene would add everything again.
 */
#include "render_preview/PreviewScene.h"

#include <array>

#include "engine/core/Scene.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Glow.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleEffect.h"

namespace render_preview {

using namespace engine;

namespace {

// Hands back the new object so the caller can go on setting it up, as the hero's capsule does with
// its tag.
GameObject& Shape(Scene& scene, const char* name, PrimitiveType type, const Vec3& position, const Vec3& scale,
                  Color color) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    object.AddComponent<MeshRenderer>(type, color);
    return object;
}

// A fading arc beside the hero, the way a sword trail looks mid-swing.
void AddRibbon(Scene& scene) {
    GameObject& object = scene.CreateObject("Ribbon");
    Mesh& ribbon = object.AddComponent<DynamicMesh>().editable();
    constexpr int kSections = 12;
    std::vector<Vec3> vertices;
    std::vector<Color> colors;
    std::vector<std::uint32_t> triangles;
    for (int i = 0; i < kSections; ++i) {
        // Divided by 11, not 12, so the last section reaches exactly 1 and is fully transparent.
        const float age = static_cast<float>(i) / (kSections - 1);
        const float angle = glm::radians(-20.0f + 110.0f * age);
        // The angle runs from -20 to 90 degrees: 0 points along -z, towards the camera, and 90
        // along +x.
        const Vec3 out{std::sin(angle), 0.0f, -std::cos(angle)};
        // Each section adds its inner vertex, then its outer one, so section i owns indices 2i and
        // 2i + 1; the triangles below count on that order.
        vertices.push_back(kHeroCentre + Vec3(0, 0.4f, 0) + out * 0.5f);
        vertices.push_back(kHeroCentre + Vec3(0, 0.6f, 0) + out * 1.4f);
        colors.insert(colors.end(), 2, Color(1.0f, 1.0f, 1.0f, 1.0f - age));
    }
    for (std::uint32_t j = 0; j + 1 < kSections; ++j) {
        // Two triangles fill the gap between neighbouring sections: j = 0 gives 0, 1, 2 and 2, 1,
        // 3. The last j is 10 and ends at vertex 23, the last of 24.
        triangles.insert(triangles.end(), {2 * j, 2 * j + 1, 2 * j + 2, 2 * j + 2, 2 * j + 1, 2 * j + 3});
    }
    ribbon.SetVertices(std::move(vertices));
    ribbon.SetColors(std::move(colors));
    ribbon.SetTriangles(std::move(triangles));
}

}  // namespace

void BuildPreviewScene(Scene& scene, const PreviewOptions& options) {
    Shape(scene, "Ground", PrimitiveType::Plane, Vec3(0.0f), Vec3(4.0f, 1.0f, 4.0f), Color32(96, 120, 84));
    const std::array<Vec3, 5> boxes{{{-3, 0.5f, 3}, {3.5f, 0.75f, 5}, {-6, 1, 9}, {2, 0.5f, -2}, {7, 1.5f, 12}}};
    for (const Vec3& at : boxes) {
        // A box's height above the ground is half its size, so it rests on the ground: y = 0.75
        // makes a cube 1.5 units wide.
        Shape(scene, "Box", PrimitiveType::Box, at, Vec3(at.y * 2.0f), Color32(150, 110, 70));
    }
    Shape(scene, "Pillar", PrimitiveType::Cylinder, {-2.5f, 2, 7}, {1, 2, 1}, Color32(170, 170, 180));
    Shape(scene, "Ball", PrimitiveType::Sphere, {1.8f, 0.4f, 1.5f}, Vec3(0.8f), Color32(60, 90, 200));
    Shape(scene, "_Ninja", PrimitiveType::Capsule, kHeroCentre, Vec3(1.0f), kHeroColor).SetTag("Player");
    AddRibbon(scene);

    GameObject& dust = scene.CreateObject("Dust");
    dust.transform().SetPosition({-1.2f, 0.05f, 0.5f});
    ParticleEmitter look = ParticleEmitter::ForLook(ParticleLook::Dust);
    // Looping keeps dust in the picture however many frames are drawn before it is saved.
    look.loop = true;
    look.ratePerSecond = 20.0f;
    dust.AddComponent<ParticleEffect>(look);

    GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50.0f, 30.0f, 0.0f});
    sun.AddComponent<Light>();

    GameObject& eye = scene.CreateObject("Main Camera");
    eye.SetTag("MainCamera");
    eye.transform().SetPosition({0.0f, 2.6f, -5.5f});
    // Needs the position set first, since the direction is worked out from where the camera
    // stands.
    eye.transform().LookAt(kHeroCentre + Vec3(0, 0.4f, 0));
    eye.AddComponent<Camera>();
    if (options.screenEffects) {
        eye.AddComponent<MotionBlur>().blurAmount = 0.5f;
        eye.AddComponent<Blur>();
        eye.AddComponent<Glow>().glowIntensity = 0.6f;
    }
}

}  // namespace render_preview
