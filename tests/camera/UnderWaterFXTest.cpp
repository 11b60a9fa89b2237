// The underwater look: the camera's trigger sphere switches its blur and glow on one frame after
// it enters water (any collider on layer 4) and off one frame after it has left the last of it.
#include <gtest/gtest.h>

#include <string>

#include "camera/UnderWaterFX.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Blur.h"
#include "engine/render/Glow.h"

namespace kurokumo::test {
namespace {

constexpr int kWaterLayer = 4;

// A camera object high above two overlapping water volumes (x in [-5, 5] and [0, 10], y in
// [0, 4]) and a trigger on another layer at x = 30. One frame of 0.02 s runs one physics step.
class UnderWaterFXTest : public ::testing::Test {
  protected:
    UnderWaterFXTest() {
        Volume("Pool", {0, 2, 0}, kWaterLayer);
        Volume("Spring", {5, 2, 0}, kWaterLayer);
        Volume("Mist", {30, 2, 0}, 0);
        camera.transform().SetPosition(kDry);
        blur = &camera.AddComponent<engine::Blur>();
        glow = &camera.AddComponent<engine::Glow>();
        sphere = &camera.AddComponent<engine::SphereCollider>();
        body = &camera.AddComponent<engine::Rigidbody>();
        camera.AddComponent<UnderWaterFX>();
    }

    void Volume(const std::string& name, const engine::Vec3& center, int layer) {
        engine::GameObject& volume = engine.scene().CreateObject(name);
        volume.transform().SetPosition(center);
        volume.SetLayer(layer);
        auto& box = volume.AddComponent<engine::BoxCollider>();
        box.size = {10, 4, 10};
        box.isTrigger = true;
    }

    void Run(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(0.02);
    }
    void MoveTo(const engine::Vec3& at) { camera.transform().SetPosition(at); }
    bool Underwater() const { return blur->enabled() && glow->enabled(); }
    bool Dry() const { return !blur->enabled() && !glow->enabled(); }

    static constexpr engine::Vec3 kDry{0, 20, 0};
    engine::Engine engine;
    engine::GameObject& camera = engine.scene().CreateObject("Main Camera");
    engine::Blur* blur = nullptr;
    engine::Glow* glow = nullptr;
    engine::SphereCollider* sphere = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(UnderWaterFXTest, StartsDryWithASmallKinematicTriggerSphereOnTheWaterLayer) {
    Run();
    EXPECT_TRUE(Dry());
    EXPECT_FLOAT_EQ(glow->glowIntensity, 0.0f);
    EXPECT_FLOAT_EQ(sphere->radius, 0.2f);
    EXPECT_TRUE(sphere->isTrigger);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(camera.layer(), kWaterLayer);
}

TEST_F(UnderWaterFXTest, TheLookSwitchesOnAndOffOneFrameAfterTheSphereCrossesTheSurface) {
    Run();
    MoveTo({-3, 2, 0});
    Run();  // the step that meets the water
    EXPECT_TRUE(Dry());
    Run();
    EXPECT_TRUE(Underwater());
    Run(20);
    EXPECT_TRUE(Underwater());
    MoveTo(kDry);
    Run();
    EXPECT_TRUE(Underwater());
    Run();
    EXPECT_TRUE(Dry());
}

TEST_F(UnderWaterFXTest, PassingThroughATriggerOffTheWaterLayerChangesNothing) {
    Run();
    MoveTo({30, 2, 0});
    Run(5);
    EXPECT_TRUE(Dry());
    MoveTo({-3, 2, 0});
    Run(5);
    MoveTo({30, 2, 0});  // out of the water and into the mist in one step
    Run(5);
    EXPECT_TRUE(Dry());
}

TEST_F(UnderWaterFXTest, TheLookLastsUntilTheLastOfOverlappingVolumesIsLeft) {
    Run();
    MoveTo({-3, 2, 0});  // the pool only
    Run(3);
    MoveTo({3, 2, 0});  // both
    Run(3);
    MoveTo({8, 2, 0});  // the spring only: the pool is left
    Run(3);
    EXPECT_TRUE(Underwater());
    MoveTo({8, 20, 0});
    Run(3);
    EXPECT_TRUE(Dry());
}

TEST_F(UnderWaterFXTest, ACameraWithoutItsPartsSaysWhatIsMissingAndStaysOff) {
    engine::Log::Capture log;
    engine::GameObject& bare = engine.scene().CreateObject("Bare Camera");
    bare.AddComponent<engine::Blur>();
    auto& fx = bare.AddComponent<UnderWaterFX>();
    Run();
    EXPECT_TRUE(log.Contains("UnderWaterFX on 'Bare Camera' needs on the same object: Glow, SphereCollider, Rigidbody"));
    EXPECT_FALSE(fx.enabled());
}

}  // namespace
}  // namespace kurokumo::test
