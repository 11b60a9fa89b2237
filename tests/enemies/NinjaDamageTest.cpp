// "ApplyDamage" on both kinds: hits play a hit clip and leave blood at bloodPos; the hit that
// brings health to the kind's threshold kills once, with the death clip and blood, the body
// collider gone, and the object removed 3 s later; damage after death only lowers health.
#include <string>

#include "EnemyWorld.h"
#include "enemies/NewNinja.h"
#include "enemies/NinjaAI.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterController.h"

namespace kurokumo::test {
namespace {

struct DeathCase {
    const char* name;
    const char* prefab;
    bool newNinja;
    // The hits before it must all be survived: 100 - 9 * 10 leaves 10, where a NinjaAI dies, while
    // a NewNinja needs the tenth to reach 0.
    int lethalHit;  // of 10 damage, from 100 health
    float healthAtDeath;
};

// Runs one death scenario for both kinds through their common base, with the kind's own hit count
// and final health taken from the case.
class NinjaDeath : public EnemyWorld, public ::testing::WithParamInterface<DeathCase> {
protected:
    void SetUp() override {
        PlaceHero({0, 0, 12});  // out of reach and out of sight
        // The two calls return different types, so one pointer is cast to the base to give the
        // conditional a common type.
        ninja = GetParam().newNinja ? static_cast<EnemyNinja*>(&AddNinja<NewNinja>(GetParam().prefab, {0, 0, 0}, 180))
                                    : &AddNinja<NinjaAI>(GetParam().prefab, {0, 0, 0}, 180);
        ninjaObject = &ninja->gameObject();
        Run(2);
    }

    // Counts by name among the scene's roots, whether or not a burst is still active.
    int BloodBursts() {
        int count = 0;
        for (engine::GameObject* root : engine.scene().roots()) count += root->name() == "FX_BloodHit";
        return count;
    }

    EnemyNinja* ninja = nullptr;
    // Turns false once the object is destroyed, which is how the test sees the removal. `ninja` is
    // a plain pointer and must not be used after that.
    engine::Ref<engine::GameObject> ninjaObject;
};

TEST_P(NinjaDeath, DiesOnItsHitAndIsGoneThreeSecondsLater) {
    for (int hit = 1; hit < GetParam().lethalHit; ++hit) {
        ninjaObject->SendMessage("ApplyDamage", 10.0f);
        ASSERT_TRUE(ninja->isAlive) << "hit " << hit;
        const std::string clip = ninja->playingClip();
        EXPECT_TRUE(clip == "hit1" || clip == "hit2") << clip;
        EXPECT_EQ(BloodBursts(), hit);
        Run(1);
    }
    // Makes sure there is a controller to lose, so that finding none after the death means
    // something.
    ASSERT_NE(ninjaObject->GetComponent<engine::CharacterController>(), nullptr);
    ninjaObject->SendMessage("ApplyDamage", 10.0f);
    EXPECT_FALSE(ninja->isAlive);
    EXPECT_FALSE(ninja->isAttack);
    EXPECT_FLOAT_EQ(ninja->health, GetParam().healthAtDeath);
    EXPECT_EQ(ninja->playingClip(), "death");
    EXPECT_TRUE(ninja->bloodDead->activeSelf());
    EXPECT_EQ(BloodBursts(), GetParam().lethalHit - 1) << "the lethal hit bleeds through bloodDead";
    // The controller is looked for only after a frame has run, not straight after the blow.
    Run(1);
    EXPECT_EQ(ninjaObject->GetComponent<engine::CharacterController>(), nullptr) << "its body collider goes";

    RunSeconds(0.5);
    ninjaObject->SendMessage("ApplyDamage", 10.0f);  // a blow to the corpse
    // Health is not held at zero: a NinjaAI goes from 10 to 0 and a NewNinja from 0 to -10.
    EXPECT_FLOAT_EQ(ninja->health, GetParam().healthAtDeath - 10.0f);
    EXPECT_EQ(ninja->playingClip(), "death") << "the death is not replayed, no hit clip";
    EXPECT_EQ(BloodBursts(), GetParam().lethalHit - 1);

    // 0.02 + 0.5 + 2.4 puts this 2.92 s after the death, and the next wait reaches 3.12 s. The
    // blow at 0.52 s must not restart the wait, or the object would last until about 3.5 s.
    RunSeconds(2.4);
    EXPECT_TRUE(ninjaObject) << "still there just before 3 s";
    RunSeconds(0.2);
    EXPECT_FALSE(ninjaObject) << "removed 3 s after its death";
}

INSTANTIATE_TEST_SUITE_P(Kinds, NinjaDeath,
                         ::testing::Values(DeathCase{"NinjaAIOnTheNinthAt10", "NinjaEnemy", false, 9, 10.0f},
                                           DeathCase{"NewNinjaOnTheTenthAt0", "NewNinjaEnemy", true, 10, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyWorld, ANinjaAIThatCreatesOtherSetsItsFireOffAsItDies) {
    PlaceHero({0, 0, 12});
    NinjaAI& ninja = AddNinja<NinjaAI>("NinjaEnemy", {0, 0, 0});
    engine::GameObject& fire = engine.scene().CreateObject("Fire");
    // Starts switched off, so that finding it active later can only come from the death.
    fire.SetActive(false);
    ninja.FireToCreat = fire;
    ninja.creatOther = true;
    Run(1);
    ninja.ApplyDamage(50.0f);
    EXPECT_FALSE(fire.activeSelf()) << "a hit sets nothing off";
    // 100 - 50 - 40 leaves 10, the health at which a NinjaAI dies.
    ninja.ApplyDamage(40.0f);
    EXPECT_TRUE(fire.activeSelf());
}

TEST_F(EnemyWorld, ANewNinjasHitBloodGoesOffAfterASecond) {
    PlaceHero({0, 0, 15});
    NewNinja& ninja = AddNinja<NewNinja>("NewNinjaEnemy", {0, 0, 0});
    Run(1);
    ninja.ApplyDamage(10.0f);
    engine::Ref<engine::GameObject> blood = engine.scene().Find("FX_BloodHit");
    ASSERT_TRUE(blood);
    // Compared before another frame runs, as a NewNinja sets off at once and would carry bloodPos
    // away.
    EXPECT_EQ(blood->transform().position(), ninja.bloodPos->transform().position());
    RunSeconds(0.4);
    ninja.ApplyDamage(10.0f);  // a second burst, with a wait of its own
    // The first burst is now 0.9 s old and the second 0.5 s. After the next wait they are 1.1 s
    // and 0.7 s old, so only the first has passed its second.
    RunSeconds(0.5);
    EXPECT_TRUE(blood && blood->activeSelf());
    RunSeconds(0.2);
    // Holds whether the burst was switched off or destroyed, as the reference is tested first.
    EXPECT_FALSE(blood && blood->activeSelf());
    ASSERT_TRUE(engine.scene().Find("FX_BloodHit")) << "the later burst is still on";
}

}  // namespace
}  // namespace kurokumo::test
