// The practice level's on-screen controls, played with scripted fingers as a phone player would:
// the stick walks the hero forward and the jump button makes him jump.
#include <string>

#include "GameContent.h"
#include "engine/input/Pointers.h"
#include "engine/input/TimelineParser.h"
#include "hero/HeroAnim.h"

namespace kurokumo::test {
namespace {

class PracticeTouch : public GameContent {};

TEST_F(PracticeTouch, TheStickAndTheJumpButtonMoveTheHero) {
    ASSERT_EQ(engine.scenes().LoadNow("Practice").value_or(""), "");
    engine::GameObject* hero = engine.scene().FindWithTag("Player");
    ASSERT_NE(hero, nullptr);
    for (int i = 0; i < 50; ++i) engine.Frame(0.02);
    const engine::Vec3 start = hero->transform().position();

    // On the headless 1280 x 720 screen the stick sits at (0.13, 0.77) and Jump at (0.91, 0.83).
    const engine::TimelineParse touches = engine::ParseTimeline(R"({ "steps": [
        { "frame": 1, "touches": [ { "finger": 0, "action": "down", "at": [0.13, 0.77] } ] },
        { "frame": 2, "touches": [ { "finger": 0, "action": "move", "at": [0.13, 0.55] } ] },
        { "frame": 40, "touches": [ { "finger": 1, "action": "down", "at": [0.91, 0.83] } ] },
        { "frame": 42, "touches": [ { "finger": 1, "action": "up" } ] },
        { "frame": 70, "touches": [ { "finger": 0, "action": "up" } ] }
    ] })", "thumbs.json");
    ASSERT_EQ(touches.error, "");
    engine.Service<engine::Pointers>().PlayTouches(touches.steps);
    bool jumped = false;
    for (int i = 0; i < 70; ++i) {
        engine.Frame(0.02);
        jumped = jumped || hero->GetComponent<HeroAnim>()->mainState == MainState::Jumping;
    }
    const engine::Vec3 moved = hero->transform().position() - start;
    EXPECT_GT(moved.z, 2.0f) << "the stick pushed forward walks him forward";
    EXPECT_NEAR(moved.x, 0.0f, 0.2f);
    EXPECT_TRUE(jumped);
}

}  // namespace
}  // namespace kurokumo::test
