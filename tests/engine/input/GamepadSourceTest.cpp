/*
 * Feeds hand-built SDL controller events to a GamepadSource and checks the InputFrame that
 * TakeFrame returns. Events go in through HandleEvent and show up in the next frame taken. Stick
 * positions and held controls carry over from frame to frame inside the source, so independent
 * cases build a fresh source while sequences share one on purpose.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "StateOf.h"
#include "engine/input/GamepadSource.h"

namespace engine {
namespace {

using testing::StateOf;

// Axis, Button and the removal event all carry this id, so the source sees one and the same pad
// throughout.
constexpr SDL_JoystickID kPad = 7;
constexpr float kFrame = 1.0f / 50.0f;  // s

// Takes a deflection within -1..1, as a larger one would not fit in Sint16. The cast truncates:
// 0.2 becomes 6553.4 and then 6553, just inside a dead zone of 0.2.
SDL_Event Axis(SDL_GameControllerAxis axis, float deflection) {
    SDL_Event event{};
    event.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.which = kPad;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = static_cast<Sint16>(deflection * 32767.0f);
    return event;
}

// The state field stays zero, which is SDL_RELEASED, even for a press. The event type alone tells
// the source whether the button went down or up.
SDL_Event Button(Uint32 type, SDL_GameControllerButton button) {
    SDL_Event event{};
    event.type = type;
    event.cbutton.which = kPad;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

// The expected values follow from a dead zone of 0.2 on each axis with the rest stretched to full
// range: 0.6 gives (0.6 - 0.2) / (1 - 0.2) = 0.5, and 1 stays 1.
TEST(GamepadSource, TheLeftStickMovesAndReadsExactlyZeroInsideItsDeadZone) {
    struct Case {
        float x, y;  // raw, SDL counts y downwards
        float horizontal, vertical;
    };
    const Case cases[] = {
        {0.05f, -0.03f, 0.0f, 0.0f},  // a worn stick at rest
        {0.2f, 0.0f, 0.0f, 0.0f},     // the edge of the dead zone
        {1.0f, 0.0f, 1.0f, 0.0f},
        {0.0f, -1.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 0.0f, -1.0f},
        {0.6f, 0.0f, 0.5f, 0.0f},     // rescaled past the dead zone
        {1.0f, 0.05f, 1.0f, 0.0f},    // pushed sideways: no backward residue
    };
    for (const Case& c : cases) {
        GamepadSource source;
        source.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, c.x));
        source.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, c.y));
        const InputFrame frame = source.TakeFrame(kFrame);
        // The tolerance absorbs the truncation in Axis, which moves 0.6 by less than one count in
        // 32767.
        EXPECT_NEAR(frame.axis("Horizontal"), c.horizontal, 1e-4f) << c.x << ", " << c.y;
        EXPECT_NEAR(frame.axis("Vertical"), c.vertical, 1e-4f) << c.x << ", " << c.y;
        // Rest means exactly 0, not a residue.
        EXPECT_EQ(frame.axis("Horizontal") == 0.0f, c.horizontal == 0.0f) << c.x << ", " << c.y;
        EXPECT_EQ(frame.axis("Vertical") == 0.0f, c.vertical == 0.0f) << c.x << ", " << c.y;
    }
}

TEST(GamepadSource, TheRightStickAndTriggersLookAndZoomLikeASteadyMouse) {
    GamepadSource source;
    source.HandleEvent(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 1.0f));
    // This deflection lies inside the dead zone, so Mouse Y must be exactly 0 or the view would
    // creep.
    source.HandleEvent(Axis(SDL_CONTROLLER_AXIS_RIGHTY, 0.01f));
    source.HandleEvent(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f));
    const InputFrame frame = source.TakeFrame(kFrame);
    // A full deflection gives the rate times the frame time, so the view turns equally far in a
    // second at any frame rate.
    EXPECT_FLOAT_EQ(frame.axis("Mouse X"), source.lookRate * kFrame);
    EXPECT_EQ(frame.axis("Mouse Y"), 0.0f);
    EXPECT_FLOAT_EQ(frame.axis("Mouse ScrollWheel"), source.zoomRate * kFrame);
}

// Pressing takes more deflection than staying pressed. The same 0.45 reads as released on the way
// up from rest and as held after 0.6, and only the drop to 0.25 lets go.
TEST(GamepadSource, TheLeftStickHoldsMovementKeysWithoutChatteringNearTheThreshold) {
    GamepadSource source;
    // Without a dead zone the deflections reach the key thresholds as written, not rescaled.
    source.stickDeadZone = 0.0f;
    struct Step {
        float up;  // stick deflection upwards
        bool held;
        bool wentDown;
    };
    const Step steps[] = {
        {0.45f, false, false}, {0.6f, true, true}, {0.45f, true, false}, {0.55f, true, false},
        {0.25f, false, false}, {0.45f, false, false}, {0.7f, true, true},
    };
    // The steps share one source and must run in order, because the answer at 0.45 depends on
    // whether W was already held.
    for (const Step& step : steps) {
        source.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -step.up));
        const ControlState w = source.TakeFrame(kFrame).key(KeyCode::W);
        EXPECT_EQ(w.held, step.held) << step.up;
        EXPECT_EQ(w.wentDown, step.wentDown) << step.up;
    }
}

TEST(GamepadSource, ButtonsReachTheVocabulary) {
    struct Case {
        SDL_GameControllerButton button;
        Control control;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, std::string("Jump")},
        {SDL_CONTROLLER_BUTTON_X, std::string("Fire1")},
        {SDL_CONTROLLER_BUTTON_B, std::string("Fire2")},
        {SDL_CONTROLLER_BUTTON_Y, KeyCode::E},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::LeftShift},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::C},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, std::string("X")},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, std::string("V")},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, KeyCode::Alpha1},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KeyCode::Alpha2},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KeyCode::Alpha3},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KeyCode::T},
        {SDL_CONTROLLER_BUTTON_START, KeyCode::Escape},
    };
    for (const Case& c : cases) {
        // Press and release go to the same source with a frame taken in between, so each edge is
        // seen in a frame of its own.
        GamepadSource source;
        source.HandleEvent(Button(SDL_CONTROLLERBUTTONDOWN, c.button));
        EXPECT_TRUE(StateOf(source.TakeFrame(kFrame), c.control).wentDown) << c.button;
        source.HandleEvent(Button(SDL_CONTROLLERBUTTONUP, c.button));
        EXPECT_TRUE(StateOf(source.TakeFrame(kFrame), c.control).wentUp) << c.button;
    }
}

TEST(GamepadSource, AnUnpluggedPadLetsGoOfEverythingItHeld) {
    GamepadSource source;
    source.HandleEvent(Button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_LEFTSHOULDER));
    source.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -1.0f));
    // Takes the frame with the presses first, so the next one shows only what the removal caused.
    source.TakeFrame(kFrame);

    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = kPad;
    source.HandleEvent(removed);
    const InputFrame frame = source.TakeFrame(kFrame);
    EXPECT_TRUE(frame.key(KeyCode::LeftShift).wentUp);
    EXPECT_TRUE(frame.key(KeyCode::W).wentUp);
    EXPECT_FALSE(frame.key(KeyCode::W).held);
    EXPECT_EQ(frame.axis("Vertical"), 0.0f);
    // The release edge lasts one frame, even when it came from the removal and not from a button
    // event.
    EXPECT_FALSE(source.TakeFrame(kFrame).key(KeyCode::LeftShift).wentUp);
}

}  // namespace
}  // namespace engine
