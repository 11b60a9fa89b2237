// The hero's health: where it starts for each stored difficulty, what a hit takes, the blood it
// shows for half a second and the sound it plays, and the hits that a downed hero never feels.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "GameWorld.h"
#include "combat/SwordCollision.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"

namespace kurokumo::test {
namespace {

struct DifficultyCase {
    const char* name;
    std::optional<int> difficulty;  // none: no key stored
    float sceneHealth;
    float expected;
};

class StartingHealthTest : public GameWorld, public ::testing::WithParamInterface<DifficultyCase> {};

TEST_P(StartingHealthTest, FollowsTheStoredDifficulty) {
    // Stored before the level is built, so the value is there when the player starts. With no
    // difficulty given the key stays absent, which is a different case from a stored 0.
    if (GetParam().difficulty) Store("Difficulty", *GetParam().difficulty);
    BuildLevel();
    auto& bar = engine.scene().CreateObject("HealthBar").AddComponent<engine::Slider>();
    player->playerLife = &bar;
    // Set after the build but before the first frame, as a scene would set it; the first frame
    // then keeps or replaces it. The bar must end up full, with its maximum and its value both
    // equal to the starting health.
    player->health = GetParam().sceneHealth;
    Run(1);
    EXPECT_FLOAT_EQ(player->health, GetParam().expected);
    EXPECT_FLOAT_EQ(bar.maxValue, GetParam().expected);
    EXPECT_FLOAT_EQ(bar.value(), GetParam().expected);
}

// Just 2 and 3 change the health, to 60 and 30. With 100 in the scene, keeping the value and
// setting it to 100 look alike; the rows with 80 tell them apart, since a missing key leaves 80
// and hard still gives 30.
INSTANTIATE_TEST_SUITE_P(Difficulties, StartingHealthTest,
                         ::testing::Values(DifficultyCase{"Missing", std::nullopt, 100, 100},
                                           DifficultyCase{"Zero", 0, 100, 100},
                                           DifficultyCase{"Easy", 1, 100, 100},
                                           DifficultyCase{"Medium", 2, 100, 60},
                                           DifficultyCase{"Hard", 3, 100, 30},
                                           DifficultyCase{"Unknown", 7, 100, 100},
                                           DifficultyCase{"MissingKeepsTheScenes", std::nullopt, 80, 80},
                                           DifficultyCase{"HardOverridesTheScenes", 3, 80, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWorld, ThreeHitsOfTenTakeHardHealthToZeroAndFurtherHitsBelow) {
    Store("Difficulty", 3);
    BuildLevel();
    auto& bar = engine.scene().CreateObject("HealthBar").AddComponent<engine::Slider>();
    player->playerLife = &bar;
    Run(1);
    // Damage is taken inside SendMessage, so health can be read with no frame in between: 30 - 3 x
    // 10 = 0, and a fourth hit gives -10. Health itself has no lower limit; the bar does, and it
    // is read after one more frame.
    for (int i = 0; i < 3; ++i) hero->SendMessage("ApplyDamage", 10.0f);
    EXPECT_FLOAT_EQ(player->health, 0.0f);
    hero->SendMessage("ApplyDamage", 10.0f);
    EXPECT_FLOAT_EQ(player->health, -10.0f);
    Run(1);
    EXPECT_FLOAT_EQ(bar.value(), 0.0f);  // the bar shows its empty end
}

TEST_F(GameWorld, TheBloodGoesOffHalfASecondAfterTheFirstOfTwoHits) {
    BuildLevel();
    Run(1);
    hero->SendMessage("ApplyDamage", 5.0f);
    EXPECT_TRUE(Shown(player->bloodHit));
    RunSeconds(0.4);
    // The second hit must not restart the half second. If it did, the blood would stay until 0.9 s
    // and still be shown at 0.52 s. Both hits count towards health, 100 - 5 - 5 = 90.
    hero->SendMessage("ApplyDamage", 5.0f);
    RunSeconds(0.08);  // 0.48 s after the first
    EXPECT_TRUE(Shown(player->bloodHit));
    RunSeconds(0.04);  // 0.52 s after the first, 0.12 s after the second
    EXPECT_FALSE(Shown(player->bloodHit));
    EXPECT_FLOAT_EQ(player->health, 90.0f);
}

TEST_F(GameWorld, HitsWhileTheHeroIsDownAreDropped) {
    BuildLevel();
    Run(1);
    // The hit follows with no frame in between, so dropping it cannot depend on player->isAlive,
    // which is brought into line with physic->isAlive during a frame. That is why each check of
    // the player's own flag below comes after a Run(1).
    physic->isAlive = false;
    hero->SendMessage("ApplyDamage", 30.0f);
    EXPECT_FLOAT_EQ(player->health, 100.0f);
    EXPECT_FALSE(Shown(player->bloodHit));
    Run(1);
    EXPECT_FALSE(player->isAlive);
    physic->isAlive = true;
    Run(1);
    EXPECT_TRUE(player->isAlive);
    hero->SendMessage("ApplyDamage", 30.0f);
    EXPECT_FLOAT_EQ(player->health, 70.0f);
}

struct VolumeCase {
    const char* name;
    std::optional<float> fxValue;
    float expected;
};

class HitSoundTest : public GameWorld, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(HitSoundTest, PlaysAtTheEffectsVolume) {
    if (GetParam().fxValue) Store("FxValue", *GetParam().fxValue);
    BuildLevel();
    // 22050 mono samples at 22050 Hz make one second of sound. The clip is given before the first
    // frame, and the source is checked after it.
    player->clipGetHit = engine::AudioClip::FromSamples("hurt", 22050, 1, std::vector<float>(22050, 0.5f)).clip;
    Run(1);
    ASSERT_TRUE(player->srcGetHit);
    EXPECT_FLOAT_EQ(player->srcGetHit->volume, GetParam().expected);
    // Silent until the hit. The checks after the hit run no frame, so the message itself must
    // start the sound.
    EXPECT_FALSE(player->srcGetHit->isPlaying());
    hero->SendMessage("ApplyDamage", 10.0f);
    EXPECT_EQ(player->srcGetHit->clip, player->clipGetHit);
    EXPECT_TRUE(player->srcGetHit->isPlaying());
}

// Without the main menu nothing stored the volume: full, never silence.
INSTANTIATE_TEST_SUITE_P(Volumes, HitSoundTest,
                         ::testing::Values(VolumeCase{"Stored", 0.25f, 0.25f}, VolumeCase{"Missing", std::nullopt, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameWorld, AnEnemyBladeThroughTheHeroTakesItsDamageOnce) {
    BuildLevel();
    engine::GameObject& blade = engine.scene().CreateObject("EnemyBlade");
    auto& body = blade.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the blade goes just where the loop puts it.
    body.isKinematic = true;
    body.useGravity = false;
    auto& edge = blade.AddComponent<engine::BoxCollider>();
    edge.isTrigger = true;
    edge.size = {0.05f, 0.8f, 0.05f};
    blade.AddComponent<SwordCollision>().damage = 12.0f;  // hurts what is tagged "Player"
    // Steps of 0.1 keep the thin blade from jumping over the hero, and its height of 0.6 to 1.4
    // meets his body. It overlaps him for several frames, yet 100 - 12 = 88 shows that the damage
    // is taken once per pass and not once per step.
    for (float x = -2.0f; x <= 2.0f; x += 0.1f) {
        blade.transform().SetPosition({x, 1.0f, 0});
        Run(1);
    }
    EXPECT_FLOAT_EQ(player->health, 88.0f);
}

}  // namespace
}  // namespace kurokumo::test
