// Buttons click once for a press released over them, never for a press that slid off or while
// they are not interactable; a slider follows the finger within its range.
#include <gtest/gtest.h>

#include <vector>

#include "UiWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace engine::testing {
namespace {

// Sends pointer events at the widgets of widgets.json and checks what the buttons and the slider
// make of them. A click is counted twice over: by the handler the scene file binds, on the
// "Counter" object, and by a subscriber on the button's clicked event. SetUp loads the scene
// before it subscribes, because there is no "Play" to find until then. Results are read straight
// after each pointer event, with no engine frame in between. The slider tests need neither
// counter, so they build a UiWorld of their own.
class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(world.Load("widgets.json"), "");
        world.Find<Button>("Canvas/Play").clicked += [this] { ++events; };
    }
    int clicks() { return world.Find<ClickCounter>("Counter").clicks; }

    UiWorld world;
    int events = 0;
    const Vec2 play{960, 540};          // the middle of "Play"
    const Vec2 locked{960, 840};        // the middle of "Locked"
    const Vec2 outside{960, 700};       // between them
};

TEST_F(ButtonTest, APressReleasedInsideCallsTheSceneHandlerAndRaisesTheEventOnce) {
    EXPECT_TRUE(world.Finger(0, PointerPhase::Down, play));
    // Play covers 760..1160 by 440..640 at this screen size, so (1110, 620) is off its middle but
    // still inside it.
    EXPECT_TRUE(world.Finger(0, PointerPhase::Move, play + Vec2(150, 80)));
    EXPECT_EQ(clicks(), 0) << "nothing happens before the release";
    EXPECT_TRUE(world.Finger(0, PointerPhase::Up, play + Vec2(150, 80)));
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(events, 1);
    // The first release ended the press, so this one has nothing left to complete.
    world.Finger(0, PointerPhase::Up, play);  // a stray second release
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTest, APressThatSlidesOffAndReleasesDoesNotClick) {
    auto& button = world.Find<Button>("Canvas/Play");
    world.Mouse(PointerPhase::Down, play);
    EXPECT_TRUE(button.pressed());
    world.Mouse(PointerPhase::Move, outside);
    EXPECT_FALSE(button.pressed()) << "the pressed look goes with the pointer";
    world.Mouse(PointerPhase::Up, outside);
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(events, 0);

    // Sliding back on before the release still clicks.
    world.Mouse(PointerPhase::Down, play);
    // Sliding off only suspends the press: the button keeps its hold on the pointer until the
    // release, and where that release lands decides the click.
    world.Mouse(PointerPhase::Move, outside);
    world.Mouse(PointerPhase::Move, play);
    world.Mouse(PointerPhase::Up, play);
    EXPECT_EQ(clicks(), 1);
}

TEST_F(ButtonTest, AReleaseOverAButtonThatWasNotPressedThereDoesNotClickIt) {
    // A pointer is bound to a widget by its Down. This one took none, so moving onto Play and
    // lifting there means nothing to the button.
    EXPECT_FALSE(world.Finger(0, PointerPhase::Down, outside)) << "nothing there takes the press";
    world.Finger(0, PointerPhase::Move, play);
    world.Finger(0, PointerPhase::Up, play);
    EXPECT_EQ(clicks(), 0);
}

TEST_F(ButtonTest, ADisabledButtonNeverFiresButStillKeepsThePressFromTheGame) {
    auto& button = world.Find<Button>("Canvas/Locked");
    int lockedEvents = 0;
    button.clicked += [&] { ++lockedEvents; };
    // The press is taken although the button cannot fire; otherwise a click on a greyed-out button
    // would also act in the game behind it.
    EXPECT_TRUE(world.Mouse(PointerPhase::Down, locked));
    EXPECT_TRUE(world.pointers().IsTaken(PointerEvent::kMouse));
    world.Mouse(PointerPhase::Up, locked);
    EXPECT_EQ(lockedEvents, 0);
    EXPECT_EQ(clicks(), 0);

    // The count below must be exactly 1, so the press refused earlier is not made up for once the
    // button is enabled.
    button.interactable = true;
    world.Mouse(PointerPhase::Down, locked);
    world.Mouse(PointerPhase::Up, locked);
    EXPECT_EQ(lockedEvents, 1);
}

TEST_F(ButtonTest, TwoFingersOnTwoButtonsEachClickTheirOwn) {
    auto& locked = world.Find<Button>("Canvas/Locked");
    locked.interactable = true;
    int lockedEvents = 0;
    locked.clicked += [&] { ++lockedEvents; };
    world.Finger(0, PointerPhase::Down, play);
    // The local reference hides the fixture's point of the same name, hence this->locked. Each
    // finger id carries its own press, so finger 1 can complete a click while finger 0 is still
    // holding Play.
    world.Finger(1, PointerPhase::Down, this->locked);
    world.Finger(1, PointerPhase::Up, this->locked);
    EXPECT_EQ(lockedEvents, 1);
    EXPECT_EQ(events, 0) << "the first finger is still down";
    world.Finger(0, PointerPhase::Up, play);
    EXPECT_EQ(events, 1);
}

TEST(SliderTest, ADragSetsTheValueWithinItsRangeAndRaisesTheEvent) {
    UiWorld world;
    ASSERT_EQ(world.Load("widgets.json"), "");
    auto& slider = world.Find<Slider>("Canvas/Volume");
    std::vector<float> changes;
    slider.valueChanged += [&](float value) { changes.push_back(value); };
    // The slider spans x 560..1360 at y 240; its range is 2..10.
    world.Finger(0, PointerPhase::Down, {560 + 200, 240});
    // 200 of the 800 px is a quarter of the way, and 2 + 0.25 * 8 = 4.
    EXPECT_FLOAT_EQ(slider.value(), 4.0f);
    world.Finger(0, PointerPhase::Move, {560 + 600, 400});  // off its height: still dragging
    EXPECT_FLOAT_EQ(slider.value(), 8.0f);
    world.Finger(0, PointerPhase::Move, {1900, 240});
    EXPECT_FLOAT_EQ(slider.value(), 10.0f) << "clamped at the top of the range";
    // Still beyond the right end, so the value stays at 10 and no event is raised.
    world.Finger(0, PointerPhase::Move, {1950, 240});
    world.Finger(0, PointerPhase::Move, {0, 240});
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    world.Finger(0, PointerPhase::Up, {0, 240});
    EXPECT_EQ(changes, (std::vector<float>{4, 8, 10, 2})) << "one event per change, none when it stays";

    // Were the drag still alive, the right end of the track would give 10.
    world.Finger(0, PointerPhase::Move, {1360, 240});
    EXPECT_FLOAT_EQ(slider.value(), 2.0f) << "a released slider no longer follows";
}

TEST(SliderTest, SetValueClampsAndRoundsToWholeNumbers) {
    UiWorld world;
    ASSERT_EQ(world.Load("widgets.json"), "");
    auto& slider = world.Find<Slider>("Canvas/Volume");
    slider.wholeNumbers = true;
    slider.SetValue(6.6f);
    EXPECT_FLOAT_EQ(slider.value(), 7.0f);
    slider.SetValue(-5.0f);
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    // NaN cannot be ordered or rounded, so it must not reach the value, which stays at the 2 it
    // already had.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(slider.value(), 2.0f);
    slider.minValue = 2.2f;
    slider.maxValue = 2.8f;
    // Rounding 2.5 gives 2 or 3, both outside 2.2..2.8, so the range wins over wholeNumbers and
    // the minimum is kept.
    slider.SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider.value(), 2.2f) << "no whole number in the range";
}

TEST(SliderTest, AValueOutsideTheRangeInTheSceneFileStartsClamped) {
    UiWorld world;
    const std::string text = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Music", "components": [{"type": "Slider", "minValue": 0, "maxValue": 1, "value": 7}]}]}]})";
    ASSERT_EQ(LoadSceneText(world.engine.scene(), world.engine.Service<Resources>(), "ui.json", text), std::nullopt);
    // Read directly after the load, with no SetValue and no frame in between.
    EXPECT_FLOAT_EQ(world.Find<Slider>("Canvas/Music").value(), 1.0f);
}

}  // namespace
}  // namespace engine::testing
