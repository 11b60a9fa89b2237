// The sword and level panels: which swords are open, what buying costs and shows, the lock of each
// level, and what a choice stores before the game scene loads.
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "menus/SwordSlection.h"
#include "persistence/PreferenceKeys.h"

namespace kurokumo::testing {
namespace {

constexpr const char* kSwords = "SelectionCanvas/SwordPanel";

class Selection : public ::testing::Test {
protected:
    void Open() { world.Load("LevelSelection"); }
    SwordSlection& swords() { return world.Get<SwordSlection>("SwordController"); }
    std::string price() { return world.Get<engine::Text>(std::string(kSwords) + "/Price").text; }
    std::string coins() { return world.Get<engine::Text>(std::string(kSwords) + "/Coins").text; }
    bool locked() { return world.Shown(std::string(kSwords) + "/SwordPicture/Lock"); }
    bool playable() { return world.Shown(std::string(kSwords) + "/Play"); }
    // Clicks one button of the sword panel, several times if asked; it serves Buy and Play as well
    // as the arrows.
    void Step(const char* button, int times = 1) {
        for (int i = 0; i < times; ++i) world.Click(std::string(kSwords) + "/" + button);
    }

    MenuWorld world;
};

TEST_F(Selection, TheCellsRunRoundToTheRightAndStopAtTheFirstToTheLeft) {
    Open();
    // From cell 1 the fourth step right wraps from 4 to 1 and the fifth reaches 2. Three steps
    // left then give 1, 1, 1; with wrapping on that side too they would end at 3.
    const int right[] = {2, 3, 4, 1, 2};
    for (int expected : right) {
        Step("Right");
        EXPECT_EQ(swords().current(), expected);
    }
    Step("Left", 3);
    EXPECT_EQ(swords().current(), 1);
}

TEST_F(Selection, EachCellShowsItsPictureLockAndPrice) {
    Open();
    engine::Sprite picture3;
    world.engine.Service<engine::UiSystem>().LoadSprite("sword_3", picture3);
    EXPECT_EQ(price(), "");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(playable());
    Step("Right");  // cell 2: earned by finishing a level, not bought
    EXPECT_TRUE(locked());
    EXPECT_FALSE(playable());
    Step("Right");
    EXPECT_EQ(price(), "1000") << "the label shows what is charged";
    EXPECT_EQ(world.Get<engine::UiImage>(std::string(kSwords) + "/SwordPicture").sprite, picture3);
    Step("Right");
    EXPECT_EQ(price(), "2000");
    // Going 4, 3, 2 leaves the label at the 1000 that cell 3 wrote, because cell 2 has no price
    // and does not write one. Reached from cell 1, it would keep the empty text instead.
    Step("Left");
    Step("Left");
    EXPECT_EQ(price(), "1000") << "cell 2 keeps the label it found";
}

TEST_F(Selection, TheSecondSwordOpensOnceALevelWasFinishedThroughItsFinish) {
    // Cell 2 depends on this key and not on coins. It is set before Open(), so the panel finds it
    // when the scene loads.
    world.progress().store().SetInt(persistence::keys::kSwordUnlockLevel1.name, 1);
    Open();
    Step("Right");
    EXPECT_FALSE(locked());
    EXPECT_TRUE(playable());
}

TEST_F(Selection, BuyingTakesThePriceOnceAndTheCoinLabelFollows) {
    struct Case {
        int coins;
        int cell;
        bool bought;
        int left;
    };
    // The price is 1000 for cell 3 and 2000 for cell 4. 1500 - 1000 leaves 500, 999 is one coin
    // short and stays whole, 1500 does not reach 2000, and exactly 2000 is enough and leaves 0.
    const Case cases[] = {{1500, 3, true, 500}, {999, 3, false, 999}, {1500, 4, false, 1500}, {2000, 4, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("cell " + std::to_string(c.cell) + " with " + std::to_string(c.coins));
        // A world of its own for each case, so that neither a bought sword nor the remaining coins
        // carry over into the next.
        MenuWorld fresh;
        fresh.progress().SetScore(c.coins);
        fresh.Load("LevelSelection");
        auto click = [&](const char* button) { fresh.Click(std::string(kSwords) + "/" + button); };
        // The panel starts at cell 1, so cell 3 takes two clicks and cell 4 takes three.
        for (int i = 1; i < c.cell; ++i) click("Right");
        click("Buy");
        click("Buy");  // a second purchase of the same sword takes nothing
        EXPECT_EQ(fresh.Reopened().GetInt(persistence::keys::kScore.name, c.coins), c.left);
        EXPECT_EQ(fresh.Get<engine::Text>(std::string(kSwords) + "/Coins").text, std::to_string(c.left));
        EXPECT_EQ(fresh.Shown(std::string(kSwords) + "/Play"), c.bought);
        EXPECT_EQ(fresh.Shown(std::string(kSwords) + "/SwordPicture/Lock"), !c.bought);
    }
}

TEST_F(Selection, PlayStoresTheSwordAndOpensTheLevelsLockedAboveTheHighestUnlocked) {
    world.progress().SetLevelUnlock(3);
    // Exactly the price of sword 3. Play shows only for an open sword, so the purchase has to
    // succeed before the level panel can be reached.
    world.progress().SetScore(1000);
    Open();
    Step("Right", 2);
    Step("Buy");
    Step("Play");
    EXPECT_EQ(world.Reopened().GetInt(persistence::keys::kSwordSelected.name), 3);
    EXPECT_FALSE(world.Shown(kSwords));
    ASSERT_TRUE(world.Shown("SelectionCanvas/LevelPanel"));
    for (int level = 1; level <= 8; ++level) {
        SCOPED_TRACE(level);
        const std::string path = "SelectionCanvas/LevelPanel/Level" + std::to_string(level);
        // With 3 unlocked, levels 1 to 3 can be pressed and show no lock, while 4 to 8 are the
        // reverse. Button and lock are checked apart because they are separate objects that must
        // agree.
        EXPECT_EQ(world.Get<engine::Button>(path).interactable, level <= 3);
        EXPECT_EQ(world.Shown(path + "/lock"), level > 3);
    }
}

TEST_F(Selection, ALockedLevelCannotBeChosenAndAnOpenOneIsStoredBeforeTheGameLoads) {
    world.progress().SetLevelUnlock(2);
    Open();
    Step("Play");
    // One above the highest unlocked level. The click must leave the stored level at its default
    // of 1 and must not bring up the waiting sign.
    world.Click("SelectionCanvas/LevelPanel/Level3");
    EXPECT_EQ(world.progress().Level(), 1);
    EXPECT_FALSE(world.Shown("SelectionCanvas/PleaseWait"));

    auto& application = world.engine.Service<engine::Application>();
    world.Click("SelectionCanvas/LevelPanel/Level2");
    // The level is read from the reopened store, since the game scene depends on the choice having
    // been saved.
    EXPECT_EQ(world.Reopened().GetInt(persistence::keys::kLevel.name), 2);
    EXPECT_EQ(world.active(), "GamePlay");
    EXPECT_FALSE(application.activityIndicatorShown()) << "the busy sign goes once the game has loaded";
}

TEST_F(Selection, BackLeadsToTheMainMenuFromEitherPanel) {
    for (const char* back : {"SelectionCanvas/SwordPanel/Back", "SelectionCanvas/LevelPanel/Back"}) {
        SCOPED_TRACE(back);
        Open();
        // The level panel appears only after Play, so its Back button needs this extra step; the
        // free first sword makes Play available at once.
        if (std::string(back).find("LevelPanel") != std::string::npos) Step("Play");
        world.Click(back);
        world.Frames(1);
        EXPECT_EQ(world.active(), "MainMenu");
    }
}

}  // namespace
}  // namespace kurokumo::testing
