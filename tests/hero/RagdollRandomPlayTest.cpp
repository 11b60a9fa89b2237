// Random play on top of a high platform, at the frame rates phones and desktops run: he falls off
// into ragdolls again and again, and every one of them ends with the hero back in control.
#include <gtest/gtest.h>

#include <cmath>

#include "RagdollWorld.h"
#include "RandomPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"
#include "engine/physics/BoxCollider.h"

namespace kurokumo::test {
namespace {

constexpr int kFrameRates[] = {30, 60, 90, 120, 144};
constexpr float kPlatformTop = 12.0f;  // m
constexpr double kLongestRagdoll = 12.0;  // s from the start to the end of one ragdoll

class RagdollRandomPlayTest : public RagdollWorld, public ::testing::WithParamInterface<std::uint32_t> {
  protected:
    RagdollRandomPlayTest() {
        engine::GameObject& platform = engine.scene().CreateObject("HighPlatform");
        platform.transform().SetPosition({0, kPlatformTop / 2, 30});
        platform.AddComponent<engine::BoxCollider>().size = {3, kPlatformTop, 3};
    }
    void ClimbBackOnTop() {
        PlaceHero({0, kPlatformTop, 30});
        Run(1);
    }

    engine::KeyboardMouseSource& keyboardMouse = engine.Service<engine::Input>().AddSource<engine::KeyboardMouseSource>();
};

TEST_P(RagdollRandomPlayTest, EveryFallFromThePlatformEndsWithTheHeroInControl) {
    const std::uint32_t seed = GetParam();
    const int fps = kFrameRates[seed % std::size(kFrameRates)];
    const double frame = 1.0 / fps;
    SCOPED_TRACE("seed " + std::to_string(seed) + " at " + std::to_string(fps) + " fps");
    ASSERT_TRUE(RunUntil([&] { return anim->mainState == MainState::Normal; }, 200));
    ClimbBackOnTop();
    RandomPlayer player(seed, frame, keyboardMouse);
    int ragdolls = 0;
    double inRagdoll = 0.0;
    double onTheFloor = 0.0;
    const long frames = std::lround(40.0 * fps);
    for (long i = 1; i <= frames; ++i) {
        player.Play(i);
        const bool wasRagdoll = physic->isRagdoll;
        engine.Frame(frame);
        ASSERT_TRUE(IsFinite(hero->transform().position()) && BonesFinite()) << "frame " << i;
        ASSERT_GT(hero->transform().position().y, -0.2f) << "frame " << i << ": through the floor";
        if (physic->isRagdoll && !wasRagdoll) ++ragdolls;
        inRagdoll = physic->isRagdoll || anim->mainState == MainState::Physic ? inRagdoll + frame : 0.0;
        ASSERT_LT(inRagdoll, kLongestRagdoll) << "frame " << i << ": a ragdoll that does not end";
        // Back up again once he walks about on the floor below.
        const bool below = motor->grounded && hero->transform().position().y < 1.0f && !physic->isRagdoll;
        onTheFloor = below && anim->mainState != MainState::Physic ? onTheFloor + frame : 0.0;
        if (onTheFloor > 1.0) ClimbBackOnTop();
    }
    EXPECT_GE(ragdolls, 2) << "the fall never came";

    player.LetGo();
    Run(500);
    EXPECT_FALSE(physic->isRagdoll);
    EXPECT_NE(anim->mainState, MainState::Physic);
    EXPECT_TRUE(motor->canMove && climb->canClimb && anim->useProceduralMotions);
    EXPECT_TRUE(BonesFollowTheAnimation());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RagdollRandomPlayTest, ::testing::Range<std::uint32_t>(1, 11));

}  // namespace
}  // namespace kurokumo::test
