// The props level designers place: the platform carrier and the height follower, falling stairs,
// the machines, the key and its door, self-removing objects and the testers' reload keys.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "LevelScriptWorld.h"
#include "engine/anim/Clip.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "game/PlayerTrans.h"
#include "game/ReloadLvl.h"
#include "game/TimeKiller.h"
#include "game/Trans.h"
#include "game/disableMachin.h"
#include "game/keyPick.h"
#include "game/stairFall.h"
#include "game/stopAnimationMachine.h"

namespace kurokumo::test {
namespace {

TEST_F(LevelScriptWorld, ThePlatformCarriesTheHeroInANewHolderEachTimeAndLetsGoOnLeaving) {
    BuildLevel();
    engine::GameObject& platform = VolumeOnHero("Platform");
    platform.AddComponent<PlayerTrans>();
    // The capture starts before the first step, or the message logged on entry would be missed. A
    // count of one after two frames shows that it is logged on entering and not on each step spent
    // inside.
    engine::Log::Capture log;
    Run(2);
    ASSERT_NE(hero->transform().parent(), nullptr);
    engine::Transform* holder = hero->transform().parent();
    EXPECT_EQ(holder->parent(), &platform.transform());
    EXPECT_EQ(log.Count("Trigger Enter Called"), 1);
    // The platform moves and the hero goes with it.
    const engine::Vec3 before = hero->transform().position();
    // No frame runs between this move and the check, so the hero's 0.5 comes from his place below
    // the holder in the transform tree, not from code that runs each frame.
    platform.transform().SetPosition(platform.transform().position() + engine::Vec3(0.5f, 0, 0));
    EXPECT_NEAR(hero->transform().position().x, before.x + 0.5f, 1e-4f);
    // He walks off.
    for (int frame = 0; frame < 50 && hero->transform().parent(); ++frame) {
        // The velocity is set again each frame so that nothing that slows him between steps can
        // keep him inside. The 50-frame limit ends the loop if he never gets out, and the check
        // after it then fails.
        hero->GetComponent<engine::Rigidbody>()->SetVelocity({5, 0, 0});
        Run(1);
    }
    EXPECT_EQ(hero->transform().parent(), nullptr);
    EXPECT_EQ(holder->parent(), &platform.transform());  // the empty holder stays
    // Same offset as in VolumeOnHero, but taken from where the platform is now, since it has moved
    // since the volume was placed.
    hero->transform().SetPosition(platform.transform().position() - engine::Vec3(0, 1, 0));
    Run(2);
    ASSERT_NE(hero->transform().parent(), nullptr);
    // The first holder is still alive under the platform, so a different address proves a new
    // object. The two children counted next are the two holders; the hero hangs one level lower
    // and does not count.
    EXPECT_NE(hero->transform().parent(), holder);
    EXPECT_EQ(platform.transform().childCount(), 2);
}

TEST_F(LevelScriptWorld, AFollowerKeepsToTheHeightOfItsSurface) {
    BuildLevel();
    engine::GameObject& water = engine.scene().CreateObject("Water");
    engine::GameObject& boat = engine.scene().CreateObject("Boat");
    boat.transform().SetPosition({3, 0, 4});
    boat.AddComponent<Trans>().plane = &water.transform();
    // Here x and z differ from the boat's, so a follower that copied the whole position would
    // fail. Just y may change, from 0 to 1.5.
    water.transform().SetPosition({-7, 1.5f, 9});
    Run(1);
    EXPECT_EQ(boat.transform().position(), engine::Vec3(3, 1.5f, 4));
}

TEST_F(LevelScriptWorld, AStairFallsThreeAndAHalfSecondsAfterTheHeroTouchesIt) {
    BuildLevel();
    engine::GameObject& stair = BlockAt("Stair", {0, 2.5f, 0}, {2, 0.2f, 2});
    stair.AddComponent<stairFall>();
    // The stair's top is at 2.5 + 0.1 = 2.6, so his feet start 0.01 above it and he lands within
    // the next two frames.
    hero->transform().SetPosition({0, 2.61f, 0});
    Run(2);
    // 3.3 s is still short of the 3.5 s delay; the further 0.3 s makes 3.6 s and passes it. Until
    // then the stair is a collider without a body, so gravity does not move it.
    RunSeconds(3.3);
    EXPECT_EQ(stair.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FLOAT_EQ(stair.transform().position().y, 2.5f);
    RunSeconds(0.3);
    ASSERT_NE(stair.GetComponent<engine::Rigidbody>(), nullptr);
    RunSeconds(1.0);
    EXPECT_LT(stair.transform().position().y, 2.0f);
    stair.GetComponent<stairFall>()->addRigidbody();  // a later touch's call adds no second body
    EXPECT_EQ(stair.GetComponents<engine::Rigidbody>().size(), 1u);
}

TEST_F(LevelScriptWorld, AStairIgnoresEverythingButTheHero) {
    BuildLevel();
    engine::GameObject& stair = BlockAt("Stair", {5, 0.5f, 5}, {2, 0.2f, 2});
    stair.AddComponent<stairFall>();
    // The crate's underside is at 1.2 - 0.25 = 0.95 and the stair's top at 0.6, so it drops onto
    // the stair. Five seconds is well past the delay that a touch by the hero would start.
    Stranger({5, 1.2f, 5});
    RunSeconds(5.0);
    EXPECT_EQ(stair.GetComponent<engine::Rigidbody>(), nullptr);
}

class MachineTest : public LevelScriptWorld {
protected:
    engine::ClipPlayer& Machine() {
        engine::GameObject& machine = BlockAt("Machine", {5, 0.5f, 5}, {2, 1, 2});
        auto& player = machine.AddComponent<engine::ClipPlayer>();
        // The clip has no bone tracks because the tests look just at whether it plays. It must
        // loop: RunsUntilABallHitsIt runs a little over 2 s, and a 2 s clip that ended by itself
        // would look like one stopped by the ball.
        player.AddClip(std::make_shared<engine::Clip>(stopAnimationMachine::kClip, 2.0f, engine::WrapMode::Loop,
                                                      std::vector<engine::BoneTrack>{}));
        machine.AddComponent<stopAnimationMachine>();
        return player;
    }
};

TEST_F(MachineTest, RunsUntilABallHitsIt) {
    BuildLevel();
    engine::ClipPlayer& machine = Machine();
    engine::Log::Capture log;
    Run(2);
    EXPECT_TRUE(machine.IsPlaying(stopAnimationMachine::kClip));
    Stranger({5, 1.5f, 5});
    RunSeconds(1.0);
    EXPECT_TRUE(log.Contains("I am  touching......"));
    EXPECT_TRUE(machine.IsPlaying(stopAnimationMachine::kClip));  // a crate is not the ball
    // The name is set before the next step, so the first contact already sees "Sphere". At 4.4 it
    // covers 4.15 to 4.65 in x and z, on the machine's 4 to 6 but clear of the first crate, which
    // was dropped over 4.75 to 5.25.
    Stranger({4.4f, 1.5f, 4.4f}).SetName("Sphere");
    RunSeconds(1.0);
    EXPECT_FALSE(machine.IsPlaying(stopAnimationMachine::kClip));
    EXPECT_TRUE(log.Contains("Animation stoped......."));
}

TEST_F(LevelScriptWorld, AMachinesSecondPartGoesAboutASecondAfterItsFirst) {
    BuildLevel();
    engine::Scene& scene = engine.scene();
    auto& link = scene.CreateObject("Machine").AddComponent<disableMachin>();
    link.obj1 = &scene.CreateObject("Wheel");
    link.obj2 = &scene.CreateObject("Belt");
    // Two seconds with the first part on show that the delay does not run by itself. It counts
    // from the moment obj1 goes off: at 0.9 s the second part is still there, at 1.1 s it is gone.
    RunSeconds(2.0);
    EXPECT_TRUE(Shown(link.obj2));
    link.obj1->SetActive(false);
    RunSeconds(0.9);
    EXPECT_TRUE(Shown(link.obj2));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown(link.obj2));
}

TEST_F(LevelScriptWorld, AKeyOpensItsDoorAndWakesTheStatuesFighterForAnyone) {
    BuildLevel();
    engine::Scene& scene = engine.scene();
    engine::GameObject& key = VolumeAt("Key", {5, 0.5f, 5}, engine::Vec3(1.0f));
    auto& pick = key.AddComponent<keyPick>();
    // The key is its own obj, so picking it up hides the very object that carries the script.
    pick.obj = &key;
    pick.Door = &scene.CreateObject("Door");
    pick.Statiue = &scene.CreateObject("Statue");
    pick.statiueFighter = &scene.CreateObject("Fighter");
    Run(1);
    // The fighter was created just like the door, which is still shown, so it is the script that
    // hid it on the first frame.
    EXPECT_FALSE(Shown(pick.statiueFighter));
    EXPECT_TRUE(Shown(pick.Door));
    Stranger({5, 0.6f, 5});
    Run(5);
    EXPECT_FALSE(Shown(pick.obj));
    EXPECT_FALSE(Shown(pick.Door));
    EXPECT_FALSE(Shown(pick.Statiue));
    EXPECT_TRUE(Shown(pick.statiueFighter));
}

TEST_F(LevelScriptWorld, ASelfRemovingObjectLivesItsLifeFromEachEnabling) {
    BuildLevel();
    engine::GameObject& spark = engine.scene().CreateObject("Spark");
    // Switched off before the component is added, so that no lifetime can start to run. The second
    // that follows is twice the 0.5 s lifetime.
    spark.SetActive(false);
    spark.AddComponent<TimeKiller>().lifeTime = 0.5f;
    // A Ref turns false once its object is destroyed. The last checks go through it because the
    // plain reference would dangle by then.
    const engine::Ref<engine::GameObject> watched = &spark;
    RunSeconds(1.0);
    ASSERT_TRUE(watched);  // off, so not counting
    spark.SetActive(true);
    // Counted from the enabling, 0.46 s is just short of the lifetime and 0.54 s just past it.
    RunSeconds(0.46);
    EXPECT_TRUE(watched);
    RunSeconds(0.08);
    EXPECT_FALSE(watched);
}

// Presses one key in one frame.
class KeyOnce : public engine::InputSource {
public:
    KeyOnce(engine::KeyCode key, int frame) : key_(key), frame_(frame) {}
    // Calls are counted from 0 and compared before the count goes up. With frame_ = 2 the third
    // call presses, the fourth releases so that the key does not stay held, and the rest return an
    // empty frame.
    engine::InputFrame TakeFrame(float) override {
        engine::InputFrame frame;
        if (now_ == frame_) frame.Press(key_);
        if (now_ == frame_ + 1) frame.Release(key_);
        ++now_;
        return frame;
    }

private:
    engine::KeyCode key_;
    int frame_;
    int now_ = 0;
};

struct ReloadCase {
    engine::KeyCode key;
    std::optional<std::string> scene;  // none: the game scene stays
};

class ReloadTest : public LevelScriptWorld, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadTest, DigitKeysLoadTheMenus) {
    const auto empty = [](engine::Scene&) -> std::optional<std::string> { return std::nullopt; };
    engine.scenes().Register("MainMenu", empty);
    engine.scenes().Register("LevelSelection", empty);
    // Builds into the scene it is handed, the one being loaded, and returns no value to report
    // success.
    engine.scenes().Register("GamePlay", [this](engine::Scene& scene) -> std::optional<std::string> {
        BuildLevel(scene);
        scene.CreateObject("Reload").AddComponent<ReloadLvl>();
        return std::nullopt;
    });
    // A load error comes back as text; comparing it with the empty string prints that text when
    // the load fails.
    ASSERT_EQ(engine.scenes().LoadNow("GamePlay").value_or(""), "");
    engine.Service<engine::Input>().AddSource<KeyOnce>(GetParam().key, 2);
    Run(5);
    EXPECT_EQ(engine.scenes().activeName(), GetParam().scene.value_or("GamePlay"));
}

// Alpha5 has no menu, so its row shows that other digits leave the scene alone. Test names must be
// unique and made of letters and digits, hence the numeric key code.
INSTANTIATE_TEST_SUITE_P(Keys, ReloadTest,
                         ::testing::Values(ReloadCase{engine::KeyCode::Alpha0, "MainMenu"},
                                           ReloadCase{engine::KeyCode::Alpha9, "LevelSelection"},
                                           ReloadCase{engine::KeyCode::Alpha5, std::nullopt}),
                         [](const auto& info) { return "Key" + std::to_string(static_cast<int>(info.param.key)); });

}  // namespace
}  // namespace kurokumo::test
