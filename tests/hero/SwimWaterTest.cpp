// The hero in the pool, with real physics and his clips: entering and leaving the water, the
// float depth, strokes, dives, the turn and the body pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "SwimPool.h"
#include "engine/core/Scene.h"

namespace kurokumo::test {
namespace {

constexpr float kFloatDepth = 1.6f;           // m, the default
constexpr float kStrokeSpeed = 2.5f / 1.4f;   // m/s where the stroke and the water's drag balance

// Keeps the root bone's up as the clips posed it, before any late step of the hero's turns it.
class PosedRoot : public engine::Component {
  public:
    engine::Transform* root = nullptr;
    engine::Vec3 up{0.0f};
    void LateUpdate() override {
        if (root) up = root->up();
    }
};

class SwimWaterTest : public SwimPool {
  protected:
    // Added before the hero's components, so its late step runs before theirs.
    PosedRoot& posed = engine.scene().Find("WaterTrigger")->AddComponent<PosedRoot>();

    float VerticalSpeed() const { return body->velocity().y; }
    float HorizontalSpeed() const { return std::hypot(body->velocity().x, body->velocity().z); }
    float Yaw() const { return hero->transform().eulerAngles().y; }
};

TEST_F(SwimWaterTest, TheHeroSettlesAtTheFloatDepthFromAboveAndBelow) {
    for (const float start : {3.0f, 0.6f, -1.0f}) {  // m below the surface; negative: dropped from above
        SCOPED_TRACE(start);
        PlaceInWater(start);
        body->SetVelocity({0, 0, 0});
        Run(750);
        EXPECT_TRUE(swim->isSwimming);
        EXPECT_NEAR(Depth(), kFloatDepth, 0.02f);
        EXPECT_NEAR(VerticalSpeed(), 0.0f, 0.05f);
        EXPECT_FALSE(body->useGravity);
        EXPECT_FALSE(motor->canMove);
        EXPECT_EQ(anim->mainState, MainState::Swimming);
    }
}

TEST_F(SwimWaterTest, TheSwimEventComesEveryPhysicsStepInTheWater) {
    int raised = 0;
    swim->doSwimDel += [&raised] { ++raised; };
    Run(20);
    EXPECT_EQ(raised, 0);  // dry on the floor
    PlaceInWater(kFloatDepth);
    Run(1);  // the step that finds the hero in the water
    raised = 0;
    Run(100);
    EXPECT_EQ(raised, 100);
}

TEST_F(SwimWaterTest, AClimbFromTheWaterPausesTheSwimAndTheSwimTakesTheBodyBackAfter) {
    climb->SetEnabled(false);  // only its flag takes part
    int raised = 0;
    swim->doSwimDel += [&raised] { ++raised; };
    PlaceInWater(kFloatDepth);
    Run(100);
    climb->isClimbing = true;
    raised = 0;
    Run(50);
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(swim->isSwimming);
    // The climb ends in the water and hands the body back as it found it on land.
    motor->canMove = true;
    body->useGravity = true;
    climb->isClimbing = false;
    Run(1);
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(motor->canMove);
    EXPECT_FALSE(body->useGravity);
}

TEST_F(SwimWaterTest, StrokesReachTheStrokeSpeedAlongTheAxes) {
    struct Case {
        const char* axes;
        engine::Vec3 direction;
    };
    const Case cases[] = {{R"("Vertical": 1)", {0, 0, 1}}, {R"("Vertical": -1)", {0, 0, -1}}, {R"("Horizontal": 1)", {1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axes);
        PlaceInWater(kFloatDepth, -3.0f, -2.0f);
        body->SetVelocity({0, 0, 0});
        Run(100);
        Play(std::string(R"({ "steps": [ { "frame": 1, "axes": { )") + c.axes + R"( } }, { "frame": 150, "axes": { "Vertical": 0, "Horizontal": 0 } } ] })");
        Run(140);
        EXPECT_NEAR(HorizontalSpeed(), kStrokeSpeed, 0.05f);
        EXPECT_GT(glm::dot(glm::normalize(body->velocity()), c.direction), 0.99f);
        EXPECT_NEAR(Depth(), kFloatDepth, 0.05f);  // a level stroke neither dives nor climbs
        Run(300);
    }
}

TEST_F(SwimWaterTest, AStrokeDivesOnceTheCameraLooksSteeplyDown) {
    struct Case {
        float lookDown;  // degrees below level
        float sinksMoreThan;  // m in a second of strokes
        float sinksLessThan;
    };
    const Case cases[] = {
        {0.0f, -0.05f, 0.05f},   // level
        {45.0f, -0.05f, 0.05f},  // tilt 135: plain strokes
        {55.0f, 0.05f, 0.5f},    // tilt 145: the stroke pushes down, against the float
        {65.0f, 1.0f, 3.0f},     // tilt 155: three times as strong
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookDown);
        PlaceInWater(kFloatDepth, 0.0f, -7.0f);
        body->SetVelocity({0, 0, 0});
        LookDown(0.0f);
        Run(100);
        LookDown(c.lookDown);
        const float before = Depth();
        Play(R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1 } }, { "frame": 51, "axes": { "Vertical": 0 } } ] })");
        Run(50);
        EXPECT_GT(Depth() - before, c.sinksMoreThan);
        EXPECT_LT(Depth() - before, c.sinksLessThan);
        EXPECT_LE(glm::length(body->velocity()), std::sqrt(6.0f) + 0.1f);  // the speed limit holds
        Run(400);
    }
}

TEST_F(SwimWaterTest, TheLookAxisTurnsTheSwimmerAsFarAtEveryFrameRate) {
    for (const int fps : {30, 50, 144}) {
        SCOPED_TRACE(fps);
        PlaceInWater(kFloatDepth);
        hero->transform().SetRotation(engine::kIdentity);
        Run(50);
        const float before = Yaw();
        // One unit of "Mouse X" every 0.02 s for one second turns rotationSpeed radians.
        Play(R"({ "steps": [ { "frame": 1, "axes": { "Mouse X": 1 } }, { "frame": )" + std::to_string(fps + 1) +
             R"(, "axes": { "Mouse X": 0 } } ] })");
        for (int frame = 0; frame < fps + 5; ++frame) engine.Frame(1.0 / fps);
        EXPECT_NEAR(engine::DeltaAngle(before, Yaw()), glm::degrees(swim->rotationSpeed), 0.5f);
    }
}

TEST_F(SwimWaterTest, TheRootBonePitchesAfterTheCameraOnTopOfItsClip) {
    posed.root = root;
    // The root's turn about the hero's right, from the clip's pose to the shown one; head forward is positive.
    const auto addedPitch = [&] {
        const engine::Transform& self = hero->transform();
        const auto pitch = [&](const engine::Vec3& up) {
            return glm::degrees(std::atan2(glm::dot(up, self.forward()), glm::dot(up, self.up())));
        };
        return engine::DeltaAngle(pitch(posed.up), pitch(root->up()));
    };
    PlaceInWater(kFloatDepth);
    struct Case {
        float lookDown;
        float pitch;  // degrees
    };
    const Case cases[] = {{45.0f, 45.0f}, {70.0f, 140.0f}, {-30.0f, 0.0f}, {4.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lookDown);
        LookDown(c.lookDown);
        Run(500);
        EXPECT_NEAR(addedPitch(), c.pitch, 1.0f);
        LookDown(0.0f);
        Run(500);
    }
}

TEST_F(SwimWaterTest, DroppingInSplashesTheFrameAfterAndTheRippleFollowsAtTheSurface) {
    swim->surfFX = &rippleTemplate;
    swim->splashFX = &splashTemplate;
    PlaceInWater(-0.5f, 2.0f, -3.0f);
    Run(1);  // start: the ripple is made, put away
    ASSERT_EQ(rippleTemplate.made.size(), 1u);
    engine::GameObject& surf = *rippleTemplate.made.front();
    EXPECT_FALSE(surf.activeSelf());

    int entryFrame = -1;
    for (int frame = 1; frame <= 100 && entryFrame < 0; ++frame) {
        Run(1);
        if (swim->isSwimming) entryFrame = frame;
    }
    ASSERT_GT(entryFrame, 0);
    EXPECT_TRUE(splashTemplate.made.empty());
    EXPECT_TRUE(surf.activeSelf());
    Run(1);
    ASSERT_EQ(splashTemplate.made.size(), 1u);
    EXPECT_LT(glm::distance(splashTemplate.made.front()->transform().position(), hero->transform().position()), 0.1f);

    Play(R"({ "steps": [ { "frame": 1, "axes": { "Horizontal": -1 } } ] })");
    Run(60);
    const engine::Vec3 at = hero->transform().position();
    EXPECT_NEAR(glm::distance(surf.transform().position(), engine::Vec3(at.x, kSurface, at.z)), 0.0f, 0.05f);
    EXPECT_EQ(splashTemplate.made.size(), 1u);  // one splash per entry
}

TEST_F(SwimWaterTest, SwimmingUpTheBankLeavesTheWaterAndWalksOnToTheDeck) {
    PlaceInWater(kFloatDepth, 0.0f, -4.0f);
    Run(100);
    constexpr int kLetGo = 400;  // frames: well out of the water, and the deck still ahead
    Play(R"({ "steps": [ { "frame": 1, "keys": { "W": "down" }, "axes": { "Vertical": 1 } },
                         { "frame": 400, "keys": { "W": "up" }, "axes": { "Vertical": 0 } } ] })");
    int leftAt = -1;
    for (int frame = 1; frame < kLetGo && leftAt < 0; ++frame) {
        Run(1);
        if (!swim->isSwimming) leftAt = frame;
    }
    ASSERT_GT(leftAt, 0) << "still in the water at z " << hero->transform().position().z;
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(motor->canMove);
    Run(kLetGo - leftAt + 100);
    EXPECT_FALSE(swim->isSwimming);
    EXPECT_TRUE(motor->grounded);
    EXPECT_NEAR(hero->transform().position().y, kDeckTop, 0.05f);
    EXPECT_GT(hero->transform().position().z, kBankTop);
    EXPECT_EQ(anim->mainState, MainState::Normal);
}

}  // namespace
}  // namespace kurokumo::test
