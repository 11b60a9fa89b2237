// The hero plays the same at every frame rate: turning with the look axis, and the coast after
// releasing W, driven by the keyboard-and-mouse source as a player would drive them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "HeroWorld.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"

namespace kurokumo::test {
namespace {

SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event MouseMotion(int pixels) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = pixels;
    return event;
}

class HeroFrameRateTest : public HeroWorld {
protected:
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) engine.Frame(seconds);
    }
    // Degrees, clockwise seen from above, from +z.
    float Yaw() const {
        const engine::Vec3 forward = hero->transform().forward();
        return glm::degrees(std::atan2(forward.x, forward.z));
    }

    engine::KeyboardMouseSource& keyboardMouse = engine.Service<engine::Input>().AddSource<engine::KeyboardMouseSource>();
};

// ---- Turning ----

enum class Hand { TimelineHeld, MouseMoved };

struct TurnCase {
    const char* name;
    int fps;
    Hand hand;
};

class TurnRateTest : public HeroFrameRateTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnRateTest, ASteadyLookForOneSecondTurnsFiftyDegrees) {
    const TurnCase c = GetParam();
    motor->mouseRotSpeed = 50.0f;  // the hero prefab's
    Run(5);
    const double frame = 1.0 / c.fps;
    if (c.hand == Hand::TimelineHeld) {
        // "Mouse X" held at 1 for one second.
        Play(Timeline(R"({ "frame": 1, "axes": { "Mouse X": 1 } }, { "frame": )" + std::to_string(c.fps + 1) +
                      R"(, "axes": { "Mouse X": 0 } })"));
        Frames(c.fps + 1, frame);
    } else {
        // The mouse moved 10 pixels (one unit) every 0.02 s for one second, in whole pixels.
        int sent = 0;
        for (int i = 1; i <= c.fps; ++i) {
            const int due = static_cast<int>(std::lround(500.0 * i / c.fps));
            keyboardMouse.HandleEvent(MouseMotion(due - sent));
            sent = due;
            engine.Frame(frame);
        }
        ASSERT_EQ(sent, 500);
    }
    EXPECT_NEAR(Yaw(), 50.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, TurnRateTest,
                         ::testing::Values(TurnCase{"TimelineAt30", 30, Hand::TimelineHeld},
                                           TurnCase{"TimelineAt60", 60, Hand::TimelineHeld},
                                           TurnCase{"TimelineAt144", 144, Hand::TimelineHeld},
                                           TurnCase{"MouseAt30", 30, Hand::MouseMoved},
                                           TurnCase{"MouseAt60", 60, Hand::MouseMoved},
                                           TurnCase{"MouseAt144", 144, Hand::MouseMoved}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroFrameRateTest, AFrozenGameDoesNotTurnTheHero) {
    motor->mouseRotSpeed = 50.0f;
    Run(5);
    engine.SetTimeScale(0.0f);
    keyboardMouse.HandleEvent(MouseMotion(200));
    engine.Frame(1.0 / 60.0);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-4f);
}

// ---- The coast after releasing W ----

class CoastTest : public HeroFrameRateTest, public ::testing::WithParamInterface<int> {};

// At 144 fps the frames fall on 72 different places between two physics steps before the pattern
// repeats; W goes up in each of them once.
TEST_P(CoastTest, ReleasingWAt144FpsCoastsForSevenTenths) {
    const double frame = 1.0 / 144.0;
    Run(5);
    keyboardMouse.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_w));
    Frames(144 + GetParam(), frame);
    ASSERT_GT(HorizontalSpeed(), 5.0f);

    // The keyboard drops "Vertical" to 0 in the frame W goes up.
    keyboardMouse.HandleEvent(KeyEvent(SDL_KEYUP, SDLK_w));
    const double released = engine.gameTime();
    double stopped = -1.0;
    for (int i = 0; i < 200 && stopped < 0.0; ++i) {
        engine.Frame(frame);
        if (HorizontalSpeed() < 1e-4f) stopped = engine.gameTime();
    }
    ASSERT_GT(stopped, 0.0) << "the hero never stopped";
    // The pause starts with the first physics step after the release and ends at a frame; the
    // physics step after that stops him.
    EXPECT_GE(stopped - released, HeroMotor::stopCoolDown - 1e-4);
    EXPECT_LE(stopped - released, HeroMotor::stopCoolDown + 2 * kFrame + frame + 1e-4);
}

INSTANTIATE_TEST_SUITE_P(FramePhases, CoastTest, ::testing::Range(0, 72));

}  // namespace
}  // namespace kurokumo::test
