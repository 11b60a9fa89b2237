// The menus without a pointer: arrow keys (or a stick) move the highlight between the buttons a
// click could reach, Enter (or the jump button) presses the highlighted one.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "engine/ui/ButtonNavigation.h"

namespace kurokumo::testing {
namespace {

// Plays keys from the next frame on (a timeline counts frames from its own start): each entry is
// held for one frame, then released for one.
void Press(MenuWorld& world, const std::vector<std::string>& keys) {
    std::string steps;
    long frame = 1;
    for (const std::string& key : keys) {
        if (!steps.empty()) steps += ",";
        steps += R"({"frame": )" + std::to_string(frame) + R"(, "keys": {")" + key + R"(": "down"}},)" +
                 R"({"frame": )" + std::to_string(frame + 1) + R"(, "keys": {")" + key + R"(": "up"}})";
        frame += 2;
    }
    engine::TimelineParse parsed = engine::ParseTimeline(R"({"steps": [)" + steps + "]}", "keys.json");
    ASSERT_EQ(parsed.error, "");
    world.engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
    world.Frames(static_cast<int>(keys.size()) * 2 + 1);
}

std::string Focused(MenuWorld& world, const std::string& canvas) {
    const engine::Button* button = world.Get<engine::ButtonNavigation>(canvas).focused();
    return button ? button->gameObject().name() : "";
}

TEST(KeyboardNavigation, ArrowsWalkTheMainMenuAndEnterPressesTheHighlightedButton) {
    MenuWorld world;
    world.Load("MainMenu");
    Press(world, {"DownArrow"});
    EXPECT_EQ(Focused(world, "MenuCanvas"), "Play") << "the first push lands top left";
    Press(world, {"DownArrow", "DownArrow"});
    EXPECT_EQ(Focused(world, "MenuCanvas"), "Help");
    Press(world, {"UpArrow"});
    EXPECT_EQ(Focused(world, "MenuCanvas"), "Options");
    Press(world, {"Return"});
    ASSERT_TRUE(world.Shown("MenuCanvas/OptionsPanel"));
    // The options panel covers the menu: only its own buttons can take the highlight now.
    EXPECT_EQ(Focused(world, "MenuCanvas"), "");
    Press(world, {"DownArrow"});
    EXPECT_EQ(world.Get<engine::ButtonNavigation>("MenuCanvas").focused()->transform().parent()->gameObject().name(), "Box");
}

TEST(KeyboardNavigation, ALevelIsChosenWithoutAPointer) {
    MenuWorld world;
    world.Load("LevelSelection");
    // The sword panel: the first push lands on the top-left button (the left arrow), down from
    // there is Back, and Play is to its right.
    Press(world, {"DownArrow"});
    EXPECT_EQ(Focused(world, "SelectionCanvas"), "Left");
    Press(world, {"DownArrow"});
    EXPECT_EQ(Focused(world, "SelectionCanvas"), "Back");
    Press(world, {"RightArrow"});
    ASSERT_EQ(Focused(world, "SelectionCanvas"), "Play");
    Press(world, {"Return"});
    ASSERT_TRUE(world.Shown("SelectionCanvas/LevelPanel"));
    Press(world, {"RightArrow"});
    EXPECT_EQ(Focused(world, "SelectionCanvas"), "Level1");
    Press(world, {"Return"});
    EXPECT_EQ(world.Reopened().GetInt("level"), 1);
    world.Frames(1);
    EXPECT_EQ(world.active(), "GamePlay");
}

TEST(KeyboardNavigation, ALockedLevelTakesNoHighlight) {
    MenuWorld world;
    world.progress().SetLevelUnlock(2);
    world.Load("LevelSelection");
    world.Click("SelectionCanvas/SwordPanel/Play");
    Press(world, {"RightArrow", "RightArrow"});
    EXPECT_EQ(Focused(world, "SelectionCanvas"), "Level2");
    Press(world, {"RightArrow"});
    EXPECT_NE(Focused(world, "SelectionCanvas"), "Level3");
    EXPECT_NE(Focused(world, "SelectionCanvas"), "Level4");
}

}  // namespace
}  // namespace kurokumo::testing
