// The noise source and the camera shake built on it: smooth values in -1..1 that follow the
// same path at any frame rate, and a shake around the start point in world x and y only.
#include <gtest/gtest.h>

#include <cmath>

#include "camera/CameraShake.h"
#include "camera/Noise.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

// Steps Noise directly and CameraShake through engine frames, then checks range, smoothness and
// repeatability. Noise takes its starting point from a Random, and each Next call advances it by
// the given seconds and returns the value there. Equal seeds therefore give equal paths, which
// lets the frame-rate tests compare two runs that cover the same time in different numbers of
// steps.
TEST(Noise, StaysWithinMinusOneAndOneAndMovesSmoothly) {
    engine::Random random(7);
    Noise noise(2.0f, random);
    float previous = noise.Next(0.0f);
    float low = previous, high = previous;
    for (int i = 0; i < 3000; ++i) {
        const float value = noise.Next(1.0f / 60.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 1.0f);
        EXPECT_LT(std::abs(value - previous), 0.15f) << "a jump at sample " << i;
        low = std::min(low, value);
        high = std::max(high, value);
        previous = value;
    }
    EXPECT_GT(high - low, 0.5f) << "it wanders, it does not sit still";
}

TEST(Noise, StartsFromTheRandomSourceAndStandsStillWithoutTime) {
    engine::Random first(3), second(3);
    // The order counts: a takes the first draws from its generator and c the following ones, while
    // b takes the first draws from a generator with the same seed. So a matches b but not c.
    Noise a(1.0f, first), b(1.0f, second), c(1.0f, first);
    EXPECT_EQ(a.seed, b.seed) << "the same seed replays the same noise";
    EXPECT_NE(a.seed, c.seed) << "each source starts elsewhere";
    for (const float coordinate : {a.seed.x, a.seed.y}) {
        EXPECT_GE(coordinate, 0.0f);
        EXPECT_LE(coordinate, 1.0f);
    }
    const float now = a.Next(0.5f);
    // Compared exactly: a step of zero seconds must return the very same value, not just a close
    // one.
    EXPECT_EQ(a.Next(0.0f), now);
}

// Both sources cover two seconds from the same seed: 120 steps at 60 fps against 60, 180 or 288
// steps. The generators are created anew for each rate so that both paths start at the same point.
// The small tolerance covers rounding in the summed time steps.
TEST(Noise, FollowsTheSamePathAtAnyFrameRate) {
    for (const int fps : {30, 90, 144}) {
        engine::Random reference(11), other(11);
        Noise atSixty(0.5f, reference), atOther(0.5f, other);
        float expected = 0.0f, got = 0.0f;
        for (int i = 0; i < 120; ++i) expected = atSixty.Next(1.0f / 60.0f);
        for (int i = 0; i < 2 * fps; ++i) got = atOther.Next(1.0f / static_cast<float>(fps));
        EXPECT_NEAR(got, expected, 1e-4f) << fps << " fps";
    }
}

class CameraShakeTest : public ::testing::Test {
protected:
    CameraShake& Shake(float bigRadius, float smallRadius) {
        // Placed before the component is added, so the shake cannot take another position as the
        // centre it moves around.
        camera.transform().SetPosition(start);
        auto& shake = camera.AddComponent<CameraShake>();
        shake.bigRadius = bigRadius;
        shake.smallRadius = smallRadius;
        return shake;
    }
    void Run(int frames, double fps = 60.0) {
        for (int i = 0; i < frames; ++i) engine.Frame(1.0 / fps);
    }
    Vec3 position() const { return camera.transform().position(); }

    const Vec3 start{2, 3, -4};
    // Must stay above camera: members are initialised in order of declaration, and camera refers
    // to an object in this engine's scene. The fixed seed makes each run repeat.
    engine::Engine engine{5};
    engine::GameObject& camera = engine.scene().CreateObject("Camera");
};

// The bound is 3.5 because the two radii add up: 3.0 + 0.5 when both noises are at their extreme.
// It holds per axis, so the distance from the start can be larger than 3.5 on a diagonal.
TEST_F(CameraShakeTest, DriftsAroundItsStartInXAndYOnlyWithinBothRadii) {
    Shake(3.0f, 0.5f);
    float farthest = 0.0f;
    for (int i = 0; i < 600; ++i) {
        Run(1);
        ASSERT_FLOAT_EQ(position().z, start.z) << "frame " << i;
        const Vec3 offset = position() - start;
        EXPECT_LE(std::abs(offset.x), 3.5f + 1e-4f);
        EXPECT_LE(std::abs(offset.y), 3.5f + 1e-4f);
        farthest = std::max(farthest, glm::length(offset));
    }
    EXPECT_GT(farthest, 0.5f);
}

TEST_F(CameraShakeTest, WithBothRadiiZeroItStaysAtItsStart) {
    Shake(0.0f, 0.0f);
    Run(300);
    EXPECT_EQ(position(), start);
}

// The first 30 frames carry the camera along its path. Frozen time must then hold it exactly
// there, not send it back to its start.
TEST_F(CameraShakeTest, StandsStillWhileTheGameIsFrozen) {
    Shake(3.0f, 0.5f);
    Run(30);
    const Vec3 frozenAt = position();
    engine.SetTimeScale(0.0f);
    Run(60);
    EXPECT_EQ(position(), frozenAt);
}

// Each run builds its own engine with seed 9, so the shakes follow the same noise. A rate of fps
// runs fps frames of 1/fps seconds, one second in total, with the component's default radii.
TEST(CameraShake, IsInTheSamePlaceAfterASecondAtAnyFrameRate) {
    auto after = [](double fps) {
        engine::Engine engine(9);
        engine::GameObject& camera = engine.scene().CreateObject("Camera");
        camera.AddComponent<CameraShake>();
        for (int i = 0; i < static_cast<int>(fps); ++i) engine.Frame(1.0 / fps);
        return camera.transform().position();
    };
    const Vec3 reference = after(60.0);
    for (const double fps : {30.0, 90.0, 120.0, 144.0}) {
        EXPECT_LT(glm::distance(after(fps), reference), 1e-3f) << fps << " fps";
    }
}

}  // namespace
}  // namespace kurokumo::test
