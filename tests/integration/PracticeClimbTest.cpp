// The practice level's climbing course, climbed with the scripted timeline of docs/climb-course.json
// at the headless game's 60 frames a second: over the ledge, up the wall, from edge to edge and up
// on top of the tower.
#include <string>
#include <vector>

#include "PracticeLevel.h"
#include "engine/input/Pointers.h"
#include "engine/input/TimelineParser.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"

namespace kurokumo::test {
namespace {

constexpr double kGameFrame = 1.0 / 60;  // s, as `kurokumo --headless` runs
// 20 s at 60 frames a second.
constexpr int kCourseFrames = 1200;
constexpr float kTowerTop = 9.5f;  // m

class PracticeClimb : public PracticeLevel {};

TEST_F(PracticeClimb, TheCourseIsClimbedFromTheGroundToTheTopOfTheTower) {
    auto* climb = hero->GetComponent<HeroClimb>();
    auto* motor = hero->GetComponent<HeroMotor>();
    ASSERT_NE(climb, nullptr);
    std::vector<std::string> phases;  // each text once, in order
    // Drops only immediate repeats: Edge, Edge, Prepare is kept as Edge, Prepare, while an Edge
    // reached again later is added again. Subscribing before the first frame means no phase is
    // missed.
    climb->doClimbDel += [&phases](const std::string& s) {
        if (phases.empty() || phases.back() != s) phases.push_back(s);
    };
    engine::TimelineParse timeline = engine::LoadTimeline(KUROKUMO_SOURCE_DIR "/docs/climb-course.json");
    ASSERT_EQ(timeline.error, "");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    for (int frame = 0; frame < kCourseFrames; ++frame) engine.Frame(kGameFrame);

    // The whole sequence is compared, so a skipped or additional phase fails the test even when he
    // still ends up on the tower.
    const std::vector<std::string> expected{"Ledge",   "None", "WallJump", "WallClimb", "Edge", "Prepare",
                                            "Climb",   "Edge", "PreShort", "Short",     "Edge", "Prepare",
                                            "Climb",   "Edge", "Prepare",  "Top",       "None"};
    EXPECT_EQ(phases, expected);
    EXPECT_FALSE(climb->isClimbing);
    EXPECT_TRUE(motor->grounded);
    EXPECT_NEAR(hero->transform().position().y, kTowerTop, 0.05f);
}

TEST_F(PracticeClimb, ARagdollLetsGoOfTheWallAndClimbingComesBackWithTheStandUp) {
    auto* climb = hero->GetComponent<HeroClimb>();
    auto* physic = hero->GetComponent<HeroPhysic>();
    auto* anim = hero->GetComponent<HeroAnim>();
    engine::TimelineParse timeline = engine::LoadTimeline(KUROKUMO_SOURCE_DIR "/docs/climb-course.json");
    ASSERT_EQ(timeline.error, "");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(timeline.steps));
    int frame = 0;
    // Stops on the first frame he hangs from an edge, or at the course's length if he never does.
    // The timeline is not removed, so its remaining input keeps arriving during the ragdoll.
    for (; frame < kCourseFrames && !(climb->isClimbing && climb->climbState == HeroClimbState::Edge); ++frame) {
        engine.Frame(kGameFrame);
    }
    ASSERT_TRUE(climb->isClimbing) << "never hung on the course";

    // Only asks for the ragdoll; the frame that follows turns him into one.
    physic->start = true;
    engine.Frame(kGameFrame);
    ASSERT_TRUE(physic->isRagdoll);
    EXPECT_FALSE(climb->isClimbing) << "the ragdoll lets go";
    EXPECT_EQ(climb->climbState, HeroClimbState::None);
    // Half a second, checked on every frame, so that even a brief grab at the wall would show.
    for (int i = 0; i < 30; ++i) {
        engine.Frame(kGameFrame);
        EXPECT_FALSE(climb->isClimbing) << "no climb while he falls, whatever E does";
        EXPECT_FALSE(climb->canClimb);
    }
    // Waits for both conditions, because the end of the ragdoll does not yet mean that he is back
    // in his normal state. The limit is 900 frames, or 15 s.
    for (int i = 0; i < 900 && (physic->isRagdoll || anim->mainState != MainState::Normal); ++i) engine.Frame(kGameFrame);
    EXPECT_FALSE(physic->isRagdoll);
    EXPECT_TRUE(climb->canClimb) << "climbing comes back with the hero's control";
}

TEST_F(PracticeClimb, TheUnstuckButtonShowsForAHeroStuckJumpingAtAWallAndPutsHimBackToHanging) {
    auto* climb = hero->GetComponent<HeroClimb>();
    auto* anim = hero->GetComponent<HeroAnim>();
    engine::GameObject* unstuck = engine.scene().FindWithTag("1");
    ASSERT_NE(unstuck, nullptr);
    engine::Transform* button = unstuck->transform().Find("Button");
    ASSERT_NE(button, nullptr);
    Run(60);
    EXPECT_FALSE(button->gameObject().activeSelf());

    // Stuck in a wall jump that nothing moves on.
    climb->canClimb = false;
    climb->climbState = HeroClimbState::WallJump;
    // The phase text is raised by hand along with the state, so that the subscribers hear of the
    // wall jump too.
    climb->doClimbDel.Raise(std::string("WallJump"));
    // Tests the exact limit: after unstuckFrames frames the button is still hidden, and one more
    // frame shows it.
    Run(HeroClimb::unstuckFrames);
    EXPECT_FALSE(button->gameObject().activeSelf());
    Run(1);
    ASSERT_TRUE(button->gameObject().activeSelf());

    // Tapped where it shows on the headless 1280 x 720 screen, at the top in the middle.
    const engine::TimelineParse tap = engine::ParseTimeline(R"({ "steps": [
        { "frame": 1, "touches": [ { "finger": 0, "action": "down", "at": [0.5, 0.088] } ] },
        { "frame": 2, "touches": [ { "finger": 0, "action": "up" } ] }
    ] })", "tap.json");
    ASSERT_EQ(tap.error, "");
    // The position is a fraction of the screen: 0.5 of 1280 is 640 and 0.088 of 720 is about 63
    // pixels from the top.
    engine.Service<engine::Pointers>().PlayTouches(tap.steps);
    // The finger goes down on the first frame and up on the second; the third leaves time for the
    // tap to take effect.
    Run(3);
    EXPECT_EQ(climb->climbState, HeroClimbState::Edge);
    // The animation keeps a climb state of its own, which must follow the climber's back to
    // hanging.
    EXPECT_EQ(anim->climbState, HeroAnimClimbState::Edge);
    EXPECT_FALSE(button->gameObject().activeSelf());
}

}  // namespace
}  // namespace kurokumo::test
