// The practice scene and the hero prefab, loaded from the game's content as the executable does,
// and played with a scripted timeline.
#include "PracticeLevel.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "hero/HeroAnim.h"
#include "hero/HeroMotor.h"

namespace kurokumo::test {
namespace {

// Checks the loaded practice level at rest and on a short walk: hero, camera, skeleton, idle clip
// and movement. SetUp adds the hero's motor and animation components to what the base fixture
// found, and the tests compare these with his transform after a fixed number of frames. Two tests
// also turn each captured log line into a failure, so a new message during loading or walking
// breaks them.
class PracticeScene : public PracticeLevel {
protected:
    void SetUp() override {
        PracticeLevel::SetUp();
        if (HasFatalFailure()) return;
        motor = hero->GetComponent<HeroMotor>();
        anim = hero->GetComponent<HeroAnim>();
        ASSERT_NE(motor, nullptr);
        ASSERT_NE(anim, nullptr);
    }

    // A member rather than a local, so it exists before SetUp runs and also captures what loading
    // the scene logs.
    engine::Log::Capture log;
    HeroMotor* motor = nullptr;
    HeroAnim* anim = nullptr;
};

TEST_F(PracticeScene, LoadsWithTheHeroAndACameraAndNoComplaint) {
    EXPECT_EQ(hero->name(), "_Ninja");
    const engine::Camera* camera = engine::Camera::Main(engine.scene());
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->gameObject().CompareTag("MainCamera"));
    EXPECT_LT(camera->transform().position().z, hero->transform().position().z);  // behind the hero
    Run(5);
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

TEST_F(PracticeScene, EveryBoneTheHeroClipsMoveIsInHisSkeleton) {
    const auto* clips = hero->GetComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    // With no states the loops below would check nothing and the test would pass.
    ASSERT_FALSE(clips->states().empty());
    for (const auto& state : clips->states()) {
        for (const engine::BoneTrack& track : state->clip().tracks()) {
            // EXPECT rather than ASSERT, so one run names every missing bone.
            EXPECT_NE(hero->transform().FindDeep(track.bone()), nullptr)
                << "clip '" << state->clip().name() << "' moves bone '" << track.bone() << "'";
        }
    }
}

TEST_F(PracticeScene, TheHeroStandsOnTheGroundInHisIdleClip) {
    Run(50);
    EXPECT_TRUE(motor->grounded);
    EXPECT_EQ(motor->moveState, MoveState::Normal);
    EXPECT_EQ(anim->mainState, MainState::Normal);
    EXPECT_NEAR(hero->transform().position().y, 0.0f, 0.05f);  // his origin is at his feet
    const auto* clips = hero->GetComponent<engine::ClipPlayer>();
    ASSERT_NE(clips, nullptr);
    EXPECT_TRUE(clips->IsPlaying("idle"));
}

TEST_F(PracticeScene, TheHeroWalksForwardOnATimeline) {
    Run(50);
    const engine::Vec3 start = hero->transform().position();
    // The axis is released at frame 61, one past the 60 frames run here, so he walks for the full
    // 1.2 s; covering 2 m in that time needs an average of about 1.7 m/s.
    Play(R"({ "steps": [ { "frame": 1, "axes": { "Vertical": 1 } }, { "frame": 61, "axes": { "Vertical": 0 } } ] })");
    Run(60);
    const engine::Vec3 moved = hero->transform().position() - start;
    EXPECT_GT(moved.z, 2.0f);
    EXPECT_NEAR(moved.x, 0.0f, 0.1f);
    EXPECT_TRUE(motor->grounded);
    EXPECT_EQ(anim->mainState, MainState::Normal);
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace kurokumo::test
