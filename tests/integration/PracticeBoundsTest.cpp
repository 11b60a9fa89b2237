// The practice level keeps the hero in: running off its edge, or being flung past a side, puts
// him back at the start, at rest, and he plays on from there.
#include <algorithm>

#include "PracticeLevel.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroMotor.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

class PracticeBounds : public PracticeLevel {
protected:
    void SetUp() override {
        PracticeLevel::SetUp();
        if (HasFatalFailure()) return;
        Run(10);
        start = hero->transform().position();
    }

    // Runs until he is back within `reach` of the start, or `frames` frames; false when not back.
    bool RunUntilBack(int frames, float reach) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            lowest = std::min(lowest, hero->transform().position().y);
            if (glm::distance(hero->transform().position(), start) < reach) return true;
        }
        return false;
    }

    engine::Log::Capture log;
    Vec3 start{0.0f};
    float lowest = 0.0f;  // m, the lowest his feet came
};

TEST_F(PracticeBounds, RunningOffTheEdgePutsHimBackAtTheStart) {
    // Near the east edge of the ground (it ends at x = 40), facing it, running.
    hero->transform().SetPositionAndRotation({37, 0, -10}, engine::EulerToQuat({0, 90, 0}));
    Play(R"({ "steps": [{ "frame": 1, "axes": { "Vertical": 1 } }] })");

    ASSERT_TRUE(RunUntilBack(600, 0.05f)) << "still at " << hero->transform().position().x << ", "
                                          << hero->transform().position().y;
    EXPECT_LT(lowest, -2.0f);   // he did fall off
    EXPECT_GT(lowest, -12.0f);  // and was caught soon below the world
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

class PracticeBoundsAtFrameRate : public PracticeBounds, public ::testing::WithParamInterface<int> {};

// Between physics steps the body is shown interpolated; once he is put back, every frame shows him
// at the start, never on the way back from where he was.
TEST_P(PracticeBoundsAtFrameRate, FlungPastASideHeIsPutBackAndStandsThere) {
    hero->transform().SetPosition({60, 3, 0});
    hero->GetComponent<engine::Rigidbody>()->SetVelocity({20, 5, 0});
    ASSERT_TRUE(RunUntilBack(5, 0.05f));
    const double frameTime = 1.0 / GetParam();
    for (int frame = 0; frame < GetParam(); ++frame) {
        engine.Frame(frameTime);
        ASSERT_LT(glm::distance(hero->transform().position(), start), 0.05f) << "frame " << frame;
    }
    EXPECT_TRUE(hero->GetComponent<HeroMotor>()->grounded);
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

INSTANTIATE_TEST_SUITE_P(Fps, PracticeBoundsAtFrameRate, ::testing::Values(30, 60, 90, 120, 144));

}  // namespace
}  // namespace kurokumo::test
