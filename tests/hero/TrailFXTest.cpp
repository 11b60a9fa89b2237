// The sword trail: what it records, how its ribbon is built and coloured, and when it goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HeroAnimRig.h"
#include "engine/render/DynamicMesh.h"
#include "hero/TrailFX.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

// The hero's animation holds still (no clips, no state changes of its own), so the test sets his
// main state and moves the sword's hilt by hand. The tip is 0.75 m up the sword.
class TrailFXTest : public HeroAnimRig {
protected:
    void SetUp() override {
        HeroAnimRig::SetUp();
        Settle();
        anim->useMotions = false;
        anim->mainState = MainState::Combat;
        engine::GameObject& sword = engine.scene().CreateObject("Sword", &hero->transform());
        ribbon = &sword.AddComponent<engine::DynamicMesh>();
        engine::GameObject& tip = engine.scene().CreateObject("Tip", &sword.transform());
        tip.transform().SetLocalPosition({0, 0.75f, 0});
        trail = &sword.AddComponent<TrailFX>();
        trail->endPoint = &tip.transform();
        hilt = &sword.transform();
        MoveHiltTo({0, 1, 0});
    }

    void MoveHiltTo(const Vec3& at) {
        hilt->SetPosition(at);
        Run(1);
    }
    void Attack(const char* name = "Atk_L1") { anim->doMeleeDel.Raise(name); }
    const engine::Mesh& mesh() const { return ribbon->editable(); }

    engine::DynamicMesh* ribbon = nullptr;
    TrailFX* trail = nullptr;
    engine::Transform* hilt = nullptr;
};

TEST_F(TrailFXTest, TheRibbonShowsFromTheSecondSectionOn) {
    Attack();
    MoveHiltTo({0, 1, 0});
    EXPECT_EQ(trail->sections().size(), 1u);
    EXPECT_TRUE(mesh().empty());
    MoveHiltTo({0.2f, 1, 0});
    MoveHiltTo({0.4f, 1, 0});
    ASSERT_EQ(trail->sections().size(), 3u);
    EXPECT_EQ(trail->sections().front().startP, Vec3(0.4f, 1, 0)) << "newest first";
    EXPECT_NEAR(trail->sections().front().endP.y, 1.75f, 1e-5f);
    EXPECT_EQ(mesh().vertices().size(), 6u);
    EXPECT_EQ(mesh().triangles(), (std::vector<std::uint32_t>{0, 1, 2, 2, 1, 3, 2, 3, 4, 4, 3, 5}));
    EXPECT_EQ(mesh().Problem(), std::nullopt);
}

struct MoveCase {
    const char* name;
    float step;  // m the hilt moves between frames
    bool records;
};

class TrailFXDistanceTest : public TrailFXTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TrailFXDistanceTest, ANewSectionNeedsTheHiltToMoveMoreThanTheMinimum) {
    Attack();
    MoveHiltTo({0, 1, 0});
    MoveHiltTo({GetParam().step, 1, 0});
    EXPECT_EQ(trail->sections().size(), GetParam().records ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, TrailFXDistanceTest,
                         ::testing::Values(MoveCase{"Still", 0.0f, false}, MoveCase{"Short", 0.05f, false},
                                           MoveCase{"JustUnder", 0.099f, false}, MoveCase{"JustOver", 0.101f, true},
                                           MoveCase{"Long", 0.5f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrailFXTest, SectionsExpireAfterTheirLifetimeAndTheRibbonShrinks) {
    Attack();
    for (float x : {0.0f, 0.5f, 1.0f}) {  // 0.1 s apart
        MoveHiltTo({x, 1, 0});
        Run(4);
    }
    ASSERT_EQ(trail->sections().size(), 3u);
    Run(8);  // 0.44 s since the first, the hilt still
    EXPECT_EQ(trail->sections().size(), 2u);
    EXPECT_FALSE(mesh().empty());
    Run(10);  // 0.44 s since the newest: all gone, and the standing hilt begins anew
    EXPECT_EQ(trail->sections().size(), 1u);
    EXPECT_EQ(trail->sections().front().startP, Vec3(1, 1, 0));
    EXPECT_TRUE(mesh().empty());
}

TEST_F(TrailFXTest, ColoursAndTextureFadeWithAgeAndVerticesStayWhereTheyWereRecorded) {
    Attack();
    MoveHiltTo({0, 1, 0});
    Run(9);  // the first section is 0.2 s old when the next comes
    hero->transform().SetPosition({1, 0, 0});  // the hero moves on, the recorded line stays put
    MoveHiltTo({0.5f, 1, 0});
    ASSERT_EQ(trail->sections().size(), 2u);
    const auto& colors = mesh().colors();
    const auto& uvs = mesh().uvs();
    ASSERT_EQ(colors.size(), 4u);
    EXPECT_EQ(colors[0], engine::Color(1, 1, 1, 1)) << "the newest edge is opaque white";
    EXPECT_EQ(colors[1], colors[0]);
    EXPECT_NEAR(colors[2].a, 0.5f, 0.03f);
    EXPECT_EQ(colors[2], colors[3]);
    EXPECT_EQ(uvs[0], engine::Vec2(0, 0));
    EXPECT_EQ(uvs[1], engine::Vec2(0, 1));
    EXPECT_NEAR(uvs[2].x, 0.5f, 0.03f);
    EXPECT_EQ(uvs[3].y, 1.0f);
    const engine::Mat4 toWorld = hilt->localToWorldMatrix();
    EXPECT_NEAR(glm::distance(Vec3(toWorld * engine::Vec4(mesh().vertices()[2], 1)), Vec3(0, 1, 0)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(Vec3(toWorld * engine::Vec4(mesh().vertices()[3], 1)), Vec3(0, 1.75f, 0)), 0.0f, 1e-4f);
    Run(9);  // 0.38 s old: the fade is linear, all but gone
    EXPECT_NEAR(mesh().colors()[2].a, 0.05f, 0.03f);
}

enum class Ending { MeleeNone, LeavingCombat };

class TrailFXEndTest : public TrailFXTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TrailFXEndTest, TheRibbonGoesWhenItsAttackEndsHoweverShort) {
    // Shorter than a section's lifetime: nothing has expired when it ends.
    Attack();
    for (int i = 0; i < 4; ++i) MoveHiltTo({0.2f * static_cast<float>(i), 1, 0});
    ASSERT_FALSE(mesh().empty());
    if (GetParam() == Ending::MeleeNone) {
        Attack("None");
    } else {
        anim->mainState = MainState::Normal;  // the attack's name stands, but the sword is away
    }
    Run(1);
    EXPECT_TRUE(trail->sections().empty());
    EXPECT_TRUE(mesh().empty()) << "a frozen ribbon is left hanging in the air";

    anim->mainState = MainState::Combat;
    Attack("Atk_R1");
    MoveHiltTo({3, 1, 0});
    EXPECT_EQ(trail->sections().size(), 1u) << "the next attack starts a ribbon of its own";
}

INSTANTIATE_TEST_SUITE_P(Endings, TrailFXEndTest, ::testing::Values(Ending::MeleeNone, Ending::LeavingCombat),
                         [](const auto& info) {
                             return std::string(info.param == Ending::MeleeNone ? "MeleeNone" : "LeavingCombat");
                         });

}  // namespace
}  // namespace kurokumo::test
