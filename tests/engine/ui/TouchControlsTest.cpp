// The on-screen controls feed the game's own input names: the stick's axes, the look pad's
// deltas, buttons and keys held and went down, several fingers at once.
#include <gtest/gtest.h>

#include <SDL.h>

#include "UiWorld.h"
#include "engine/input/InputNames.h"
#include "engine/input/SdlPointerReader.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"

namespace engine::testing {
namespace {

using namespace input_names;

// The fixture's layout on a 1920 x 1080 screen (scale 1).
constexpr Vec2 kStickCentre{300, 780};
// These numbers repeat the layout in touch.json by hand and must change with it. The stick reaches
// from x 100 to x 500.
constexpr float kStickRadius = 200;
constexpr Vec2 kJumpAt{1720, 880};
constexpr Vec2 kGrabAt{1420, 880};
constexpr Vec2 kFirstPersonAt{1720, 200};

// Loads the touch layout afresh for each test. The tests put pointers down first, then run a
// frame, then read the game's input, so that whatever happened since the last frame shows up as
// one frame's input.
class TouchControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(world.Load("touch.json"), ""); }
    // Vertical is positive upwards while screen y grows downwards, so a finger above the stick's
    // centre gives a positive y here.
    Vec2 Axes() { return {world.input().GetAxis(kHorizontal), world.input().GetAxis(kVertical)}; }

    UiWorld world;
};

// The name becomes part of the test's name, so it has to be unique in the list and keep to
// letters, digits and underscores.
struct StickCase {
    const char* name;
    Vec2 offset;  // finger from the stick's centre, in radii, y down the screen
    Vec2 axes;    // Horizontal, Vertical (up positive)
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second
// ::testing::Test base beside the fixture's.
class StickAxes : public TouchControlsTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(StickAxes, FollowTheFingerAcrossTheStick) {
    const StickCase& c = GetParam();
    // The press starts at the centre in every case. That is what lets the cases beyond the rim
    // work: at 3 radii the finger is at x 900, far off the stick, and is followed only because the
    // stick already holds it.
    ASSERT_TRUE(world.Finger(0, PointerPhase::Down, kStickCentre));
    world.Finger(0, PointerPhase::Move, kStickCentre + c.offset * kStickRadius);
    world.Frame();
    const Vec2 axes = Axes();
    // Inside the dead zone the answer is exactly 0, not nearly.
    if (c.axes.x == 0.0f) EXPECT_EQ(axes.x, 0.0f); else EXPECT_NEAR(axes.x, c.axes.x, 1e-4f);
    // A finger at (0.19, 0.9) radii gives -(0.9 - 0.2) / 0.8 = -0.875 here and exactly 0 sideways.
    // A tolerance on the zero would let a small sideways drift pass.
    if (c.axes.y == 0.0f) EXPECT_EQ(axes.y, 0.0f); else EXPECT_NEAR(axes.y, c.axes.y, 1e-4f);
}

// Dead zone 0.2 per axis; past it the value is rescaled to start from 0. 0.7071 is a full push
// at 45 degrees: (0.7071 - 0.2) / 0.8 = 0.6339.
INSTANTIATE_TEST_SUITE_P(
    Fingers, StickAxes,
    ::testing::Values(StickCase{"centre", {0, 0}, {0, 0}},
                      StickCase{"inside_dead_zone", {0.1f, -0.15f}, {0, 0}},
                      StickCase{"at_dead_zone_edge", {-0.2f, 0.2f}, {0, 0}},
                      StickCase{"sideways_residue_is_zero", {0.19f, 0.9f}, {0, -0.875f}},
                      StickCase{"half_right", {0.6f, 0}, {0.5f, 0}},
                      StickCase{"full_left", {-1, 0}, {-1, 0}},
                      StickCase{"full_up", {0, -1}, {0, 1}},
                      StickCase{"half_down", {0, 0.6f}, {0, -0.5f}},
                      StickCase{"beyond_the_rim", {3, 0}, {1, 0}},
                      StickCase{"beyond_the_rim_diagonally", {2, -2}, {0.63388f, 0.63388f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchControlsTest, TheStickHoldsMoveKeysLikeAKeyboardAndLetsGoOnLift) {
    world.Finger(0, PointerPhase::Down, kStickCentre);
    // One radius straight up is a full push on Vertical and none on Horizontal, so W goes down and
    // D does not.
    world.Finger(0, PointerPhase::Move, kStickCentre + Vec2(0, -kStickRadius));
    world.Frame();
    EXPECT_TRUE(world.input().GetKeyDown(KeyCode::W));
    EXPECT_FALSE(world.input().GetKey(KeyCode::D));
    world.Finger(0, PointerPhase::Up, kStickCentre + Vec2(0, -kStickRadius));
    world.Frame();
    // The key's release has to be reported as an edge, not just as a key no longer held, for code
    // that reacts to GetKeyUp.
    EXPECT_TRUE(world.input().GetKeyUp(KeyCode::W)) << "lifting the thumb is the stop of a released W";
    EXPECT_EQ(Axes(), Vec2(0.0f));
}

TEST_F(TouchControlsTest, StickAndJumpWorkAtOnceWithTwoFingers) {
    world.Finger(0, PointerPhase::Down, kStickCentre);
    world.Finger(0, PointerPhase::Move, kStickCentre + Vec2(-kStickRadius, 0));
    world.Finger(1, PointerPhase::Down, kJumpAt);
    world.Frame();
    EXPECT_FLOAT_EQ(Axes().x, -1.0f);
    // In the frame of the press both are true: the button went down and is held.
    EXPECT_TRUE(world.input().GetButtonDown(kJump));
    EXPECT_TRUE(world.input().GetButton(kJump));

    world.Finger(1, PointerPhase::Up, kJumpAt);
    world.Frame();
    EXPECT_FALSE(world.input().GetButton(kJump));
    EXPECT_TRUE(world.input().GetButtonUp(kJump));
    EXPECT_FLOAT_EQ(Axes().x, -1.0f) << "the stick's finger is still down";
}

TEST_F(TouchControlsTest, AButtonTappedWithinOneFrameStillWentDownInThatFrame) {
    world.Finger(0, PointerPhase::Down, kJumpAt);
    // Down and Up both arrive before the frame runs. Sampling only the final state would lose the
    // tap, so the press is remembered until a frame has reported it.
    world.Finger(0, PointerPhase::Up, kJumpAt);
    world.Frame();
    EXPECT_TRUE(world.input().GetButtonDown(kJump));
    EXPECT_FALSE(world.input().GetButton(kJump));
    // The remembered press is reported once; the next frame must not repeat it.
    world.Frame();
    EXPECT_FALSE(world.input().GetButtonDown(kJump));
}

TEST_F(TouchControlsTest, OnScreenKeysAreHeldAndGoDown) {
    world.Finger(0, PointerPhase::Down, kGrabAt);
    world.Finger(1, PointerPhase::Down, kFirstPersonAt);
    world.Frame();
    EXPECT_TRUE(world.input().GetKey(KeyCode::E));
    EXPECT_TRUE(world.input().GetKeyDown(KeyCode::Alpha1));
    world.Finger(1, PointerPhase::Up, kFirstPersonAt);
    world.Frame();
    EXPECT_TRUE(world.input().GetKey(KeyCode::E)) << "held while the finger stays";
    // Went down lasts for one frame, while held lasts as long as the finger.
    EXPECT_FALSE(world.input().GetKeyDown(KeyCode::Alpha1));
}

struct LookCase {
    const char* name;
    int width, height;
    Vec2 drag;       // screen px
    // Mouse Y is positive upwards, so a drag of -50 px down the screen, which is 50 up, gives +5.
    Vec2 mouseAxes;  // Mouse X, Mouse Y
};

class LookPad : public TouchControlsTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LookPad, GivesTheDragAsMouseDeltasForOneFrame) {
    const LookCase& c = GetParam();
    // The scene is already loaded at 1920 x 1080, so this also needs the layout to follow a later
    // change of size.
    world.SetScreen(c.width, c.height);
    // Given as a share of the screen so that it lands on the pad at each size: about (1306, 497)
    // on 1920 x 1080 and (870, 331) on 1280 x 720.
    const Vec2 start = Vec2(0.68f, 0.46f) * world.screen();  // right half, on no button
    ASSERT_TRUE(world.Finger(0, PointerPhase::Down, start));
    // The drag comes in two halves within one frame, and the pad has to add them up. For a 100 px
    // drag that is 5 + 5 = 10; keeping only the last move would give 5.
    world.Finger(0, PointerPhase::Move, start + c.drag * 0.5f);
    world.Finger(0, PointerPhase::Move, start + c.drag);
    world.Frame();
    EXPECT_NEAR(world.input().GetAxis(kMouseX), c.mouseAxes.x, 1e-4f);
    EXPECT_NEAR(world.input().GetAxis(kMouseY), c.mouseAxes.y, 1e-4f);
    world.Frame();
    EXPECT_EQ(world.input().GetAxis(kMouseX), 0.0f) << "a finger held still looks nowhere";
    EXPECT_EQ(world.input().GetAxis(kMouseY), 0.0f);
}

// 0.1 per reference pixel: on a 1280 x 720 screen a pixel is 1.5 reference pixels.
INSTANTIATE_TEST_SUITE_P(Drags, LookPad,
                         ::testing::Values(LookCase{"right_and_up", 1920, 1080, {100, -50}, {10, 5}},
                                           LookCase{"left_and_down", 1920, 1080, {-30, 20}, {-3, -2}},
                                           LookCase{"smaller_screen", 1280, 720, {100, 0}, {15, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchControlsTest, TheLeftHalfOffTheStickIsNotLook) {
    // x 700 is right of the stick's edge at 500 and left of the middle at 960, so neither the
    // stick nor the look pad takes it.
    EXPECT_FALSE(world.Finger(0, PointerPhase::Down, {700, 200}));
    world.Finger(0, PointerPhase::Move, {800, 250});
    world.Frame();
    EXPECT_EQ(world.input().GetAxis(kMouseX), 0.0f);
}

TEST_F(TouchControlsTest, HiddenForKeyboardAndMouseShownForTouchOrWhenForced) {
    // The gathered overlay is what would be drawn, so an empty one means that the controls are
    // hidden.
    auto& render = world.engine.Service<RenderSystem>();
    world.pointers().NoteDesktopInput();
    EXPECT_TRUE(render.GatherFrame().overlay.empty());
    EXPECT_FALSE(world.Mouse(PointerPhase::Down, kJumpAt)) << "a hidden control takes no press";
    world.Mouse(PointerPhase::Up, kJumpAt);
    world.Frame();
    EXPECT_FALSE(world.input().GetButtonDown(kJump));

    world.Finger(0, PointerPhase::Down, {50, 50});
    EXPECT_FALSE(render.GatherFrame().overlay.empty()) << "a touch anywhere shows them";
    world.Finger(0, PointerPhase::Up, {50, 50});

    // Takes back the effect of the touch above, so that forceTouch alone accounts for the controls
    // being shown.
    world.pointers().NoteDesktopInput();
    world.pointers().forceTouch = true;
    EXPECT_FALSE(render.GatherFrame().overlay.empty());
    EXPECT_TRUE(world.Mouse(PointerPhase::Down, kJumpAt)) << "with --touch the mouse can press them";
}

TEST_F(TouchControlsTest, AKeyPressedWhileAThumbHoldsTheStickKeepsTheStickShownAndWorking) {
    world.Finger(0, PointerPhase::Down, kStickCentre);
    world.Finger(0, PointerPhase::Move, kStickCentre + Vec2(kStickRadius, 0));
    // With no finger down this hides the controls. A held control has to outlast it, or the stick
    // would vanish under the thumb and its axis would drop.
    world.pointers().NoteDesktopInput();
    world.Frame();
    EXPECT_FALSE(world.engine.Service<RenderSystem>().GatherFrame().overlay.empty());
    EXPECT_FLOAT_EQ(Axes().x, 1.0f);
}

TEST_F(TouchControlsTest, AScriptedTimelineMixesTouchesAndKeysInOneFrame) {
    // Touch positions are shares of the screen: (0.15625, 0.72222) is the stick's centre at (300,
    // 780), and (0.89583, 0.81481) is Jump at (1720, 880).
    const TimelineParse timeline = ParseTimeline(R"({"steps": [
        {"frame": 1, "keys": {"LeftShift": "down"},
         "touches": [{"finger": 0, "action": "down", "at": [0.15625, 0.72222]},
                     {"finger": 1, "action": "down", "at": [0.89583, 0.81481]}]},
        {"frame": 2, "touches": [{"finger": 0, "action": "move", "at": [0.26042, 0.72222]}]},
        {"frame": 3, "touches": [{"finger": 1, "action": "up"}, {"finger": 0, "action": "up"}]}]})",
                                                 "mixed.json");
    ASSERT_EQ(timeline.error, "");
    // The same steps go to two readers, the pointers for the touches and an input source for the
    // keys. Both are attached before the first frame, so that their frame numbers agree.
    world.pointers().PlayTouches(timeline.steps);
    world.engine.Service<Input>().AddSource<TimelineSource>(timeline.steps);

    world.Frame();
    EXPECT_TRUE(world.input().GetKeyDown(KeyCode::LeftShift));
    EXPECT_TRUE(world.input().GetButtonDown(kJump)) << "the touch on Jump lands in the same frame";
    EXPECT_EQ(Axes(), Vec2(0.0f));
    world.Frame();
    // The looser tolerance allows for the rounded shares in the script: 0.26042 * 1920 is 500.006,
    // not 500.
    EXPECT_NEAR(Axes().x, 1.0f, 1e-3f);  // dragged one radius (200 of 1920 px) right
    EXPECT_TRUE(world.input().GetButton(kJump));
    world.Frame();
    EXPECT_TRUE(world.input().GetButtonUp(kJump));
    EXPECT_EQ(Axes(), Vec2(0.0f));
    // The script has no "up" for LeftShift, so it is still held after the touches have ended.
    EXPECT_TRUE(world.input().GetKey(KeyCode::LeftShift));
}

// A mouse press that a widget takes, with its drag and release, is withheld from the game.
TEST_F(TouchControlsTest, TheMouseOnAControlIsWithheldFromTheGame) {
    // Without this the controls would stay hidden from a mouse and take no press.
    world.pointers().forceTouch = true;
    // The callback gives the window's size, by which the reader turns window pixels into a share
    // of the screen. Halved, Jump is at (860, 440), and 860 / 960 equals 1720 / 1920.
    SdlPointerReader reader(world.pointers(), [](std::uint32_t) { return Vec2(960, 540); });  // half-size window
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = static_cast<int>(kJumpAt.x / 2);
    event.button.y = static_cast<int>(kJumpAt.y / 2);
    EXPECT_TRUE(reader.HandleEvent(event));
    event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 10;
    event.motion.y = 10;
    // A motion this large would swing the view if it reached the game. True from HandleEvent means
    // that the event is withheld.
    event.motion.xrel = -800;
    EXPECT_TRUE(reader.HandleEvent(event)) << "no look from dragging off a held control";
    event = {};
    event.type = SDL_MOUSEBUTTONUP;
    // The event was cleared, so this release is at (0, 0), far from Jump. It is still withheld,
    // because the press began on a control.
    event.button.button = SDL_BUTTON_LEFT;
    EXPECT_TRUE(reader.HandleEvent(event));
    world.Frame();
    EXPECT_TRUE(world.input().GetButtonDown(kJump)) << "the control itself was pressed";

    event = {};
    event.type = SDL_MOUSEMOTION;
    event.motion.xrel = 5;
    EXPECT_FALSE(reader.HandleEvent(event)) << "once released, the mouse looks again";
    event = {};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 10;
    event.button.y = 10;
    // (10, 10) in this window is (20, 20) on the screen, where no control stands.
    EXPECT_FALSE(reader.HandleEvent(event)) << "a press on no control is the game's";
}

TEST_F(TouchControlsTest, FingersReachTheControlsAndAKeyHidesThem) {
    SdlPointerReader reader(world.pointers(), [](std::uint32_t) { return Vec2(1920, 1080); });
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.fingerId = 3;
    // SDL gives finger positions as 0..1 of the window, not in pixels as for the mouse.
    event.tfinger.x = kJumpAt.x / 1920;
    event.tfinger.y = kJumpAt.y / 1080;
    EXPECT_FALSE(reader.HandleEvent(event)) << "fingers still reach the primary pointer";
    // Only the type changes: the release needs the same finger id as the press to be matched with
    // it.
    event.type = SDL_FINGERUP;
    reader.HandleEvent(event);
    world.Frame();
    EXPECT_TRUE(world.input().GetButtonDown(kJump));
    EXPECT_TRUE(world.pointers().touchLast());

    event = {};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_w;
    reader.HandleEvent(event);
    EXPECT_FALSE(world.pointers().touchLast());
}

}  // namespace
}  // namespace engine::testing
