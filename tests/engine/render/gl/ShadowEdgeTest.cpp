// A square slab held high under a sun straight overhead, turned 30° to the shadow map's texels, and
// a camera close above the floor beside its shadow, so one texel of the map spans tens of pixels.
// The shadow's straight edge must fade over more than a texel, through many shades, and stay
// straight: no steps of a texel where it crosses the map's rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ShadowFrustum.h"
#include "ShadowScene.h"

namespace engine {
namespace {

constexpr float kTurn = 30.0f;       // degrees, the slab's yaw against the map's rows
constexpr float kSlabHalf = 1.5f;    // m
constexpr int kEdgeSamples = 41;     // along the edge
constexpr float kProbeStep = 0.05f;  // texels across the edge

float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class ShadowEdge : public ::testing::Test {
protected:
    void SetUp() override {
        Scene& scene = engine.scene();
        shadow_scene::AddFloor(scene, 40);
        GameObject& slab =
            shadow_scene::AddBox(scene, "Slab", {0, 3, 0}, {2 * kSlabHalf, 0.2f, 2 * kSlabHalf}, Color32(150, 110, 70));
        slab.transform().SetEulerAngles({0, kTurn, 0});
        shadow_scene::AddSun(scene, {90, 0, 0}).color = kWhite;
        // Under the slab, looking straight down at the middle of its +x side's shadow.
        edgeMiddle = slab.transform().rotation() * Vec3(kSlabHalf, 0, 0);
        across = slab.transform().rotation() * kRight;
        along = slab.transform().rotation() * kForward;
        camera = &shadow_scene::AddMainCamera(scene, {edgeMiddle.x, 1.5f, edgeMiddle.z}, {90, 0, 0});

        shadow_scene::DrawFrames(engine, 3, loop, picture);
        const RenderSettings& settings = engine.Service<RenderSystem>().settings();
        aspect = engine.Service<RenderSystem>().aspect();
        texel = ShadowFrustum{.distance = settings.shadowDistance, .mapSize = settings.shadowMapSize}.TexelSize(*camera, aspect);
    }

    float FloorAt(const Vec3& point) const {
        const Vec3 at = camera->WorldToViewportPoint(point, aspect);
        const int x = std::clamp(static_cast<int>(at.x * static_cast<float>(picture.width())), 0, picture.width() - 1);
        const int y = std::clamp(static_cast<int>((1.0f - at.y) * static_cast<float>(picture.height())), 0, picture.height() - 1);
        return Luminance(picture.Pixel(x, y));
    }

    // Luminance across the edge at `t` m along it, from 4 texels inside the shadow to 4 outside.
    std::vector<float> Across(float t) const {
        std::vector<float> profile;
        for (float s = -4.0f; s <= 4.0f; s += kProbeStep) profile.push_back(FloorAt(edgeMiddle + along * t + across * (s * texel)));
        return profile;
    }
    // Texels from the first probe to where the profile first rises past `share` of the way.
    static float Crossing(const std::vector<float>& profile, float share) {
        const float level = profile.front() + share * (profile.back() - profile.front());
        const auto at = std::find_if(profile.begin(), profile.end(), [&](float l) { return l > level; });
        return static_cast<float>(at - profile.begin()) * kProbeStep;
    }

    Engine engine;
    std::unique_ptr<GameLoop> loop;
    Camera* camera = nullptr;
    Image picture;
    Vec3 edgeMiddle{0.0f}, across{0.0f}, along{0.0f};
    float aspect = 1.0f;
    float texel = 0.0f;  // m
};

TEST_F(ShadowEdge, FadesOverMoreThanATexelThroughManyShadesAndStaysStraight) {
    ASSERT_FALSE(picture.empty());
    const std::vector<float> middle = Across(0.0f);
    ASSERT_GT(middle.back() - middle.front(), 0.3f) << "no shadow edge where expected";
    EXPECT_GT(Crossing(middle, 0.9f) - Crossing(middle, 0.1f), 1.4f) << "the edge is about a texel wide";
    std::set<int> shades;
    for (float l : middle) shades.insert(static_cast<int>(std::lround(l * 255.0f)));
    EXPECT_GE(shades.size(), 12u) << "the edge steps through few shades";

    // Along four texels of it, where the map's steps would show, the middle of the edge keeps its
    // place to well within a texel.
    float nearest = 1e9f, farthest = -1e9f;
    for (int i = 0; i < kEdgeSamples; ++i) {
        const float t = (static_cast<float>(i) / (kEdgeSamples - 1) - 0.5f) * 4.0f * texel;
        const float middleAt = Crossing(Across(t), 0.5f);
        nearest = std::min(nearest, middleAt);
        farthest = std::max(farthest, middleAt);
    }
    EXPECT_LT(farthest - nearest, 0.5f) << "the edge steps by " << farthest - nearest << " texels along its length";
}

}  // namespace
}  // namespace engine
