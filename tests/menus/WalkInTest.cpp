// The walk-in menu and the portal room: what walking into each volume does.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/ui/TouchStick.h"
#include "menus/MainMenuTuro.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::testing {
namespace {

// Puts the hero inside the volume and lets physics notice.
void WalkInto(MenuWorld& world, const std::string& volume) {
    engine::Transform& hero = world.Object("_Ninja").transform();
    // Places the hero 1.1 below the volume's own position, so a volume at height 2 puts him at
    // 0.9. The frames that follow are needed because moving him does not by itself report the
    // entry.
    hero.SetPosition(world.Object(volume).transform().position() - engine::Vec3(0.0f, 1.1f, 0.0f));
    world.Frames(4);
}

TEST(WalkIn, ThePlayGateLeadsToTheSelectionAndTheExitGateQuits) {
    MenuWorld world;
    world.Load("MenuDojo");
    WalkInto(world, "Gate_Exit");
    EXPECT_TRUE(world.engine.quitRequested());
    // A quit request does not stop this world from running, so the scene is loaded again and the
    // second gate is tried from a fresh start.
    world.Load("MenuDojo");
    WalkInto(world, "Gate_Play");
    world.Frames(1);
    EXPECT_EQ(world.active(), "LevelSelection");
}

TEST(WalkIn, RateAndMoreGatesOnlyPutTheHeroBackAtHisSpot) {
    MenuWorld world;
    for (const char* gate : {"Gate_RateUs", "Gate_MoreFun"}) {
        SCOPED_TRACE(gate);
        world.Load("MenuDojo");
        WalkInto(world, gate);
        const engine::Vec3 spot = world.Object("PlayerPos").transform().position();
        // The tolerance of 0.2 leaves room for the hero to settle in the frames that run after he
        // is put back.
        EXPECT_LT(glm::distance(world.Object("_Ninja").transform().position(), spot), 0.2f);
        EXPECT_TRUE(world.opened.empty()) << "walking in opens no page";
        EXPECT_EQ(world.active(), "MenuDojo");
    }
}

TEST(WalkIn, TheHelpGateHidesTheSticksUntilItsBackButton) {
    MenuWorld world;
    world.Load("MenuDojo");
    // The rate prompt is already up when this scene loads and holds the sticks disabled. It has to
    // be dismissed first, or the help gate would have nothing to switch off.
    world.Click("MenuCanvas/RateUsPanel/Box/No");
    EXPECT_TRUE(world.Get<engine::TouchStick>("TouchControls/Stick").enabled()) << "the prompt gave the sticks back";
    WalkInto(world, "Gate_Help");
    EXPECT_TRUE(world.Shown("MenuCanvas/HelpScreen"));
    EXPECT_FALSE(world.Get<engine::TouchStick>("TouchControls/Stick").enabled());
    world.Click("MenuCanvas/HelpScreen/Back");
    EXPECT_FALSE(world.Shown("MenuCanvas/HelpScreen"));
    EXPECT_TRUE(world.Get<engine::TouchStick>("TouchControls/Stick").enabled());
}

TEST(WalkIn, EveryGateCountsAVisitForTheRatePrompt) {
    MenuWorld world;
    world.Load("MenuDojo");
    EXPECT_EQ(world.progress().RateUs(), 6) << "five gates, one count each, from the stored 1";
    // The count runs from 1 through 2, 3, 4, 5 to 6 and so meets 3 and 6. Among five numbers in a
    // row there is at least one multiple of 3, whatever the start.
    EXPECT_TRUE(world.Shown("MenuCanvas/RateUsPanel")) << "five counts always pass a multiple of 3";
    EXPECT_FALSE(world.Get<engine::TouchStick>("TouchControls/Stick").enabled());
}

TEST(WalkIn, BarriersCloseTheLockedPortalsAndAPortalStoresItsLevel) {
    MenuWorld world;
    world.progress().SetLevelUnlock(3);
    world.Load("LevelPortals");
    for (int level = 1; level <= 8; ++level) {
        EXPECT_EQ(world.Shown("Portal_" + std::to_string(level) + "_Barrier"), level > 3) << level;
    }
    // Portal 2 lies within the three unlocked levels, and 2 differs from the default level 1, so
    // the stored value must come from walking in.
    WalkInto(world, "Portal_2");
    EXPECT_EQ(world.Reopened().GetInt(persistence::keys::kLevel.name), 2);
}

}  // namespace
}  // namespace kurokumo::testing
