/*
 * Feeds SDL key, mouse and finger events to a KeyboardMouseSource and checks the frames it hands
 * out. Small builders fill in only the event fields the tests need, and the rest stays zero. Feed
 * covers tests that need a single frame, while tests about holding, releasing or resetting keep
 * their own source and take several frames in a row.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "StateOf.h"
#include "engine/input/KeyboardMouseSource.h"

namespace engine {
namespace {

using testing::StateOf;

// Only the keycode is set and the scancode stays zero, so these tests cover lookup by keycode.
SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    return event;
}

// The default id 0 stands for an ordinary mouse. Passing SDL_TOUCH_MOUSEID marks the event as one
// SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    return event;
}

// The touch device is the same for every finger, so fingers differ by fingerId alone.
SDL_Event Finger(Uint32 type, SDL_FingerID finger) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    return event;
}

// All events land in one frame and the source is gone afterwards, so nothing held here reaches
// another call.
InputFrame Feed(const std::vector<SDL_Event>& events) {
    KeyboardMouseSource source;
    for (const SDL_Event& event : events) source.HandleEvent(event);
    return source.TakeFrame(1.0f / 60.0f);
}

// Letters and arrows drive the same axes. Opposite keys cancel to 0, and two keys for the same
// direction, such as Left and A, still give -1 and not -2.
TEST(KeyboardMouseSource, MovementKeysDriveTheMovementAxes) {
    struct Case {
        std::vector<SDL_Keycode> held;
        float horizontal;
        float vertical;
    };
    const Case cases[] = {
        {{SDLK_w}, 0.0f, 1.0f},
        {{SDLK_DOWN}, 0.0f, -1.0f},
        {{SDLK_a}, -1.0f, 0.0f},
        {{SDLK_RIGHT, SDLK_UP}, 1.0f, 1.0f},
        {{SDLK_a, SDLK_d}, 0.0f, 0.0f},
        {{SDLK_LEFT, SDLK_a}, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        std::vector<SDL_Event> events;
        for (SDL_Keycode key : c.held) events.push_back(Key(SDL_KEYDOWN, key));
        const InputFrame frame = Feed(events);
        EXPECT_EQ(frame.axis("Horizontal"), c.horizontal) << c.held.front();
        EXPECT_EQ(frame.axis("Vertical"), c.vertical) << c.held.front();
    }
}

// One event may feed several controls: X is both a key and a button, and the left mouse button is
// both Fire1 and the primary pointer. Each pair gets a row of its own.
TEST(KeyboardMouseSource, KeysAndMouseButtonsReachTheirKeyCodesAndButtons) {
    struct Case {
        SDL_Event down;
        Control control;
    };
    const Case cases[] = {
        {Key(SDL_KEYDOWN, SDLK_w), KeyCode::W},
        {Key(SDL_KEYDOWN, SDLK_LSHIFT), KeyCode::LeftShift},
        {Key(SDL_KEYDOWN, SDLK_9), KeyCode::Alpha9},
        {Key(SDL_KEYDOWN, SDLK_F11), KeyCode::F11},
        {Key(SDL_KEYDOWN, SDLK_ESCAPE), KeyCode::Escape},
        {Key(SDL_KEYDOWN, SDLK_SPACE), std::string("Jump")},
        {Key(SDL_KEYDOWN, SDLK_x), std::string("X")},
        {Key(SDL_KEYDOWN, SDLK_x), KeyCode::X},
        {Key(SDL_KEYDOWN, SDLK_v), std::string("V")},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), std::string("Fire1")},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), PrimaryPointer{}},
        {MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), std::string("Fire2")},
        {Finger(SDL_FINGERDOWN, 3), PrimaryPointer{}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        KeyboardMouseSource source;
        source.HandleEvent(cases[i].down);
        const ControlState first = StateOf(source.TakeFrame(1.0f / 60.0f), cases[i].control);
        EXPECT_TRUE(first.held && first.wentDown) << "case " << i;
        // No event arrives before this second frame. The control must stay held on its own, while
        // the press edge must be gone.
        const ControlState second = StateOf(source.TakeFrame(1.0f / 60.0f), cases[i].control);
        EXPECT_TRUE(second.held && !second.wentDown) << "case " << i;
    }
}

// By the time the frame is taken everything is up again, so the source has to remember the edges.
// Looking only at the current state would lose a quick click.
TEST(KeyboardMouseSource, APressAndReleaseBetweenFramesStillWentDown) {
    const InputFrame frame = Feed({Key(SDL_KEYDOWN, SDLK_c), Key(SDL_KEYUP, SDLK_c),
                                   MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT),
                                   MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)});
    for (const ControlState& state : {frame.key(KeyCode::C), frame.button("Fire1"), frame.pointer()}) {
        EXPECT_TRUE(state.wentDown);
        EXPECT_TRUE(state.wentUp);
        EXPECT_FALSE(state.held);
    }
}

// Two motions of 10 add up to 20 and read as 2.0, a factor of 0.1, and 5 downwards twice reads as
// -1.0 because up is positive in a frame. The wheel counts 2 - 2 + 2 = 2 and reads as 0.2.
TEST(KeyboardMouseSource, MouseMotionAndWheelAreDeltasOfOneFrame) {
    KeyboardMouseSource source;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.xrel = 10;
    motion.motion.yrel = 5;  // SDL counts downwards
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    SDL_Event flipped = wheel;
    // A flipped wheel reports its values with the opposite sign, so this event must count as -2.
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    for (const SDL_Event& event : {motion, motion, wheel, flipped, wheel}) source.HandleEvent(event);

    const InputFrame frame = source.TakeFrame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(frame.axis("Mouse X"), 2.0f);
    EXPECT_FLOAT_EQ(frame.axis("Mouse Y"), -1.0f);
    EXPECT_FLOAT_EQ(frame.axis("Mouse ScrollWheel"), 0.2f);
    // Taking a frame uses up the deltas. Without that the view would go on turning after the mouse
    // had stopped.
    const InputFrame idle = source.TakeFrame(1.0f / 60.0f);
    EXPECT_EQ(idle.axis("Mouse X"), 0.0f);
    EXPECT_EQ(idle.axis("Mouse Y"), 0.0f);
    EXPECT_EQ(idle.axis("Mouse ScrollWheel"), 0.0f);
}

// Down to the first check, finger 1 and the mouse button are released but finger 2 is not, so the
// pointer stays held. Only the last lift may give the release edge.
TEST(KeyboardMouseSource, ThePointerStaysHeldWhileAnyFingerOrTheMouseButtonIs) {
    KeyboardMouseSource source;
    source.HandleEvent(Finger(SDL_FINGERDOWN, 1));
    source.HandleEvent(Finger(SDL_FINGERDOWN, 2));
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
    source.HandleEvent(Finger(SDL_FINGERUP, 1));
    source.HandleEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
    EXPECT_TRUE(source.TakeFrame(1.0f / 60.0f).pointer().held);
    source.HandleEvent(Finger(SDL_FINGERUP, 2));
    EXPECT_TRUE(source.TakeFrame(1.0f / 60.0f).pointer().wentUp);
}

// SDL can send mouse events made up from a touch alongside the finger events. Counting both would
// make every tap fire and every drag turn the view.
TEST(KeyboardMouseSource, TheMouseEchoOfATouchFiresNothing) {
    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    drag.motion.which = SDL_TOUCH_MOUSEID;
    drag.motion.xrel = 40;
    const InputFrame frame = Feed({Finger(SDL_FINGERDOWN, 1), MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), drag});
    // The hold comes from the finger event, as the echoed mouse button must add nothing.
    EXPECT_TRUE(frame.pointer().held);
    EXPECT_FALSE(frame.button("Fire1").wentDown);
    EXPECT_EQ(frame.axis("Mouse X"), 0.0f);
}

}  // namespace
}  // namespace engine
