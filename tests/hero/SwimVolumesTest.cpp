// Which water the hero is in: every collider of his reports its own enters and exits, and water
// volumes may overlap; he swims until the last of them lets him go. Only volumes named
// "WaterTrigger" are water.
#include <gtest/gtest.h>

#include "SwimPool.h"

namespace kurokumo::test {
namespace {

constexpr float kFloatDepth = 1.6f;  // m

class SwimVolumesTest : public SwimPool {
  protected:
    engine::GameObject& Volume(const std::string& name, const engine::Vec3& center, const engine::Vec3& size) {
        engine::GameObject& volume = Box(name, center, size);
        volume.SetLayer(kWaterLayer);
        volume.GetComponent<engine::BoxCollider>()->isTrigger = true;
        return volume;
    }
};

TEST_F(SwimVolumesTest, ASwordDippedInAndOutLeavesTheSwimmerSwimming) {
    // A blade in his hand rides on his body, so its touches reach him too.
    engine::GameObject& blade = engine.scene().CreateObject("Blade", &hero->transform());
    blade.transform().SetLocalPosition({0.4f, 2.5f, 0});  // above the surface while he floats
    auto& edge = blade.AddComponent<engine::BoxCollider>();
    edge.size = {0.05f, 0.75f, 0.04f};
    edge.isTrigger = true;
    PlaceInWater(kFloatDepth);
    Run(50);
    ASSERT_TRUE(swim->isSwimming);
    for (int dip = 0; dip < 3; ++dip) {
        blade.transform().SetLocalPosition({0.4f, 1.0f, 0});
        Run(5);
        blade.transform().SetLocalPosition({0.4f, 2.5f, 0});
        Run(5);
        EXPECT_TRUE(swim->isSwimming) << "dip " << dip;
        EXPECT_FALSE(body->useGravity);
    }
    hero->transform().SetPosition({30, 0, 0});
    Run(3);
    EXPECT_FALSE(swim->isSwimming);
    EXPECT_TRUE(body->useGravity);
}

TEST_F(SwimVolumesTest, LeavingOneOfTwoOverlappingVolumesKeepsTheSwimmerAfloatInTheOther) {
    // A shallower volume over the south end of the pool.
    Volume("WaterTrigger", {0, 1.5f, -6}, {12, 3, 4});
    PlaceInWater(kFloatDepth, 0.0f, -6.0f);
    Run(300);
    ASSERT_TRUE(swim->isSwimming);
    Play(R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1 } }, { "frame": 200, "axes": { "Vertical": 0 } } ] })");
    Run(200);
    ASSERT_GT(hero->transform().position().z, -4.0f);
    EXPECT_TRUE(swim->isSwimming);
    EXPECT_FALSE(body->useGravity);
    Run(600);
    EXPECT_NEAR(Depth(), kFloatDepth, 0.05f);  // below the pool's own surface
}

TEST_F(SwimVolumesTest, OtherTriggersAreNotWater) {
    Volume("Mist", {20, 1, 0}, {4, 4, 4});
    hero->transform().SetPosition({20, 0, 0});
    Run(50);
    EXPECT_FALSE(swim->isSwimming);
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(motor->canMove);
}

}  // namespace
}  // namespace kurokumo::test
