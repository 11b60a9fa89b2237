// The level's hazards as the hero meets them: a deadly surface, the zones that release hidden
// enemies or clear a stored flag, an object that releases its enemy on a bump, and a timed fire.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "game/Fire.h"
#include "game/triggerZombie.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

// Puts hazards in the hero's way and checks what they release, clear or end. The tests build the
// level, add tagged boxes, move the hero into them and run frames so that physics reports the
// contact to his components. Lists such as the hidden enemies are filled before the first frame,
// because that is when they are switched off. The boxes are solid unless made as triggers.
class HazardTest : public GameWorld {
protected:
    engine::GameObject& Box(const std::string& name, const std::string& tag, const Vec3& at, const Vec3& size,
                            bool trigger = false) {
        engine::GameObject& box = engine.scene().CreateObject(name);
        box.SetTag(tag);
        box.transform().SetPosition(at);
        auto& collider = box.AddComponent<engine::BoxCollider>();
        collider.size = size;
        collider.isTrigger = trigger;
        return box;
    }
    engine::GameObject& Hidden(const std::string& name) { return engine.scene().CreateObject(name); }
};

TEST_F(HazardTest, ADeadlySurfaceEndsTheGameTheMomentTheHeroTouchesIt) {
    BuildLevel();
    Box("Lava", "gameover", {0, 3, 0}, {2, 0.2f, 2});
    hero->transform().SetPosition({0, 4, 0});  // falls onto it
    Run(1);
    ASSERT_EQ(manager->state(), GameFlow::Playing);
    // Stops after 100 frames, or 2 s, so a surface that does nothing fails the test and does not
    // hang it.
    int frames = 0;
    while (manager->state() == GameFlow::Playing && frames++ < 100) Run(1);
    EXPECT_EQ(manager->state(), GameFlow::GameOver);
    EXPECT_TRUE(Shown(manager->GameOver));
    EXPECT_FLOAT_EQ(player->health, 100.0f);  // not the health check: at once
    EXPECT_FLOAT_EQ(engine.time().timeScale, 0.0f);
    // The top of the slab is at 3 + 0.1 = 3.1, so a height below 3.5 shows that he had come down
    // to it and did not lose in mid-air.
    EXPECT_LT(hero->transform().position().y, 3.5f);
}

TEST_F(HazardTest, ZonesReleaseTheirHiddenEnemiesAndTheHurdleClearsOnlyItsFlag) {
    BuildLevel();
    hit->zombes = {&Hidden("Z0"), &Hidden("Z1"), &Hidden("Z2")};
    Store("level4", 4);
    Store("score", 250);
    Run(1);
    for (const auto& zombie : hit->zombes) EXPECT_FALSE(Shown(zombie));

    Box("ZoneA", "activezombi", {0, 1, 3}, {2, 2, 1}, true);
    // The zones are 3 m apart and 1 m deep, so each move puts the hero in one zone only.
    hero->transform().SetPosition({0, 0.01f, 3});
    Run(2);
    // The tag activezombi releases entries 0 and 2, and activezombi1 releases entry 1.
    EXPECT_TRUE(Shown(hit->zombes[0]));
    EXPECT_FALSE(Shown(hit->zombes[1]));
    EXPECT_TRUE(Shown(hit->zombes[2]));

    Box("ZoneB", "activezombi1", {0, 1, 6}, {2, 2, 1}, true);
    hero->transform().SetPosition({0, 0.01f, 6});
    Run(2);
    EXPECT_TRUE(Shown(hit->zombes[1]));

    Box("Hurdle", "Hardles", {0, 1, 9}, {2, 2, 1}, true);
    EXPECT_TRUE(store.HasKey("level4"));
    hero->transform().SetPosition({0, 0.01f, 9});
    Run(2);
    EXPECT_FALSE(store.HasKey("level4"));
    // The hurdle removes its own key. The score next to it in the same store must survive.
    EXPECT_EQ(store.GetInt("score"), 250);
}

TEST_F(HazardTest, AShortListOfHiddenEnemiesSwitchesWhatItHas) {
    BuildLevel();
    hit->zombes = {&Hidden("Z0")};
    Run(1);
    // This zone also reaches for entry 2, which the list of one does not have.
    Box("ZoneA", "activezombi", {0, 1, 0}, {2, 2, 2}, true);
    Run(2);
    EXPECT_TRUE(Shown(hit->zombes[0]));
}

struct BumpCase {
    const char* name;
    const char* heroName;
    bool released;
};

class TriggerZombieTest : public HazardTest, public ::testing::WithParamInterface<BumpCase> {};

TEST_P(TriggerZombieTest, ReleasesItsObjectOnlyForTheHero) {
    BuildLevel();
    // The name has to match exactly, case included. The tag stays Player in each row, so the tag
    // alone does not release anything.
    hero->SetName(GetParam().heroName);
    engine::GameObject& post = Box("Post", "Untagged", {0, 1, 1.5f}, {1, 2, 1});
    auto& trigger = post.AddComponent<triggerZombie>();
    trigger.zombie = &Hidden("Zombie");
    Run(1);
    EXPECT_FALSE(Shown(trigger.zombie));
    // The post's near face is at z = 1 and the capsule's radius is 0.3, which leaves 0.7 m. At 4
    // m/s that takes about 0.18 s of the 0.6 s that follow.
    hero->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 4});
    Run(30);
    EXPECT_EQ(Shown(trigger.zombie), GetParam().released);
}

INSTANTIATE_TEST_SUITE_P(Bumps, TriggerZombieTest,
                         ::testing::Values(BumpCase{"TheHero", "_Ninja", true}, BumpCase{"AnotherName", "_Ninja2", false},
                                           BumpCase{"OtherCase", "_ninja", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardTest, FireShowsItsObjectAfterThreeSecondsAndIsGoneAfterSix) {
    BuildLevel();
    engine::GameObject& fire = engine.scene().CreateObject("Fire");
    auto& timer = fire.AddComponent<Fire>();
    timer.objectToSetActive = &Hidden("Flames");
    timer.objectToSetActive->SetActive(false);
    const engine::Ref<engine::GameObject> watched = &fire;
    // The waits add up to 2.9, 3.1, 5.9 and 6.1 s, on either side of the two limits.
    RunSeconds(2.9);
    EXPECT_FALSE(Shown(timer.objectToSetActive));
    RunSeconds(0.2);
    EXPECT_TRUE(Shown(timer.objectToSetActive));
    RunSeconds(2.8);
    EXPECT_TRUE(watched);
    RunSeconds(0.2);
    // Only the Ref may be asked now, as the timer went with its object.
    EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace kurokumo::test
