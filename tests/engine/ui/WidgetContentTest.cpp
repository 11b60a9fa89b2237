// Widgets are read from scene files; a handler or control that does not exist fails the load
// with one line naming the file, the object and the name.
#include <gtest/gtest.h>

#include "UiWorld.h"
#include "engine/input/InputNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/TouchButton.h"

namespace engine::testing {
namespace {

// Loads widget scenes, some broken and some sound, and checks the error text or the bindings that
// come out. The misspelt handler is read from a fixture file; the other cases are built as text in
// memory, so "ui.json" is only the name the loader is told to report. Each test makes its own
// UiWorld, which is why an object count of 0 after a failed load shows that nothing was left
// behind.
TEST(WidgetContent, AnUnknownHandlerNameIsALoadErrorNamingFileObjectAndMethod) {
    UiWorld world;
    const std::string error = world.Load("bad-handler.json");
    EXPECT_NE(error.find("bad-handler.json"), std::string::npos) << error;
    EXPECT_NE(error.find("'Canvas/Play'"), std::string::npos) << error;
    EXPECT_NE(error.find("'btn_Cuont'"), std::string::npos) << error;
    EXPECT_EQ(world.engine.scene().objectCount(), 0u) << "a bad file builds nothing";
}

// The fields are raw JSON, pasted into the component after its type; says is a part of the message
// that must appear.
struct BadField {
    const char* name;
    const char* component;
    const char* fields;
    const char* says;
};

class WidgetFieldErrors : public ::testing::TestWithParam<BadField> {};

TEST_P(WidgetFieldErrors, NameWhatIsWrong) {
    const BadField& c = GetParam();
    UiWorld world;
    // The leading std::string makes each + a string concatenation. The scene around W is valid,
    // with a real btn_Count on "Counter", so the pasted field is the one thing that can fail.
    const std::string text = std::string(R"({"objects": [{"name": "Counter", "components": [{"type": "ClickCounter"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "W", "components": [{"type": ")") + c.component + "\", " + c.fields + "}]}]}]}";
    const auto error = LoadSceneText(world.engine.scene(), world.engine.Service<Resources>(), "ui.json", text);
    // Has to be fatal, since the next lines dereference the error.
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("ui.json: object 'Canvas/W'"), std::string::npos) << *error;
    EXPECT_NE(error->find(c.says), std::string::npos) << *error;
}

// "Canvas" exists but carries no ClickCounter, so the second row gets past the object lookup and
// fails on the method; "Nobody" fails a step earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetFieldErrors,
    ::testing::Values(BadField{"no_such_object", "Button", R"("onClick": ["Nobody", "btn_Count"])", "no object at 'Nobody'"},
                      BadField{"method_on_another_object", "Button", R"("onClick": ["Canvas", "btn_Count"])",
                               "'Canvas' has no method 'btn_Count'"},
                      BadField{"handler_not_a_pair", "Button", R"("onClick": "btn_Count")", "an object path and a method name"},
                      BadField{"unknown_control", "TouchButton", R"("input": "Jmup")", "no button or key named 'Jmup'"},
                      BadField{"unknown_sprite", "Image", R"("sprite": "no_such_sprite")", "no_such_sprite.png"},
                      BadField{"sprite_outside_content", "Image", R"("sprite": "../../etc/passwd")", "sprite"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WidgetContent, ControlNamesAreButtonsFirstThenKeys) {
    UiWorld world;
    const std::string text = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Walk", "components": [{"type": "TouchButton", "input": "X"}]},
        {"name": "Grab", "components": [{"type": "TouchButton", "input": "E"}]},
        {"name": "Null", "components": [{"type": "Button", "onClick": null}]}]}]})";
    ASSERT_EQ(LoadSceneText(world.engine.scene(), world.engine.Service<Resources>(), "ui.json", text), std::nullopt);
    // "X" becomes the named button in kWalk and not the key of that letter. "E" matches no button,
    // so it falls through to the key.
    EXPECT_EQ(world.Find<TouchButton>("Canvas/Walk").input.control, Control(std::string(input_names::kWalk)));
    EXPECT_EQ(world.Find<TouchButton>("Canvas/Grab").input.control, Control(KeyCode::E));
    world.Find<Button>("Canvas/Null").onClick.Invoke();  // a button without a handler clicks harmlessly
}

}  // namespace
}  // namespace engine::testing
