// The practice level's climbing course, climbed with the scripted timeline of docs/climb-course.json
// at the headless game's 60 frames a second: over the ledge, up the wall, from edge to edge and up
// on top of the tower.
#include <string>
#include <vector>

#include "PracticeLevel.h"
#include "engine/input/TimelineParser.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"

namespace kurokumo::test {
namespace {

constexpr double kGameFrame = 1.0 / 60;  // s, as `kurokumo --headless` runs
constexpr int kCourseFrames = 1200;
constexpr float kTowerTop = 9.5f;  // m

class PracticeClimb : public PracticeLevel {};

TEST_F(PracticeClimb, TheCourseIsClimbedFromTheGroundToTheTopOfTheTower) {
    auto* climb = hero->GetComponent<HeroClimb>();
    auto* motor = hero->GetComponent<HeroMotor>();
    ASSERT_NE(climb, nullptr);
    std::vector<std::string> phases;  // each text once, in order
    climb->doClimbDel += [&phases](const std::string& s) {
        if (phases.empty() || phases.back() != s) phases.push_back(s);
    };
    engine::TimelineParse timeline = engine::LoadTimeline(KUROKUMO_SOURCE_DIR "/docs/climb-course.json");
    ASSERT_EQ(timeline.error, "");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    for (int frame = 0; frame < kCourseFrames; ++frame) engine.Frame(kGameFrame);

    const std::vector<std::string> expected{"Ledge",   "None", "WallJump", "WallClimb", "Edge", "Prepare",
                                            "Climb",   "Edge", "PreShort", "Short",     "Edge", "Prepare",
                                            "Climb",   "Edge", "Prepare",  "Top",       "None"};
    EXPECT_EQ(phases, expected);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_TRUE(motor->grounded);
    EXPECT_NEAR(hero->transform().position().y, kTowerTop, 0.05f);
}

}  // namespace
}  // namespace kurokumo::test
