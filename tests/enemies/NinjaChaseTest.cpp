// Ninjas on the character controller: a NinjaAI stands idle until the hero enters its volume, a
// NewNinja sets off at once; both run at their chase speed, stop once within reach, and a
// chaser that runs off a ledge keeps its speed while gravity pulls it down.
#include <string>

#include "EnemyWorld.h"
#include "enemies/NewNinja.h"
#include "enemies/NinjaAI.h"
#include "engine/core/Log.h"

namespace kurokumo::test {
namespace {

TEST_F(EnemyWorld, ANinjaAIStandsIdleUntilTheHeroEntersItsVolume) {
    PlaceHero({0, 0, 12});  // beyond the prefab's notice radius of 7
    engine::Log::Capture log;
    NinjaAI& ninja = AddNinja<NinjaAI>("NinjaEnemy", {0, 0, 0});
    RunSeconds(1.0);
    EXPECT_FALSE(log.Contains("Script Ninga AI")) << "its own body and blade are not newcomers";

    engine::GameObject& crate = engine.scene().CreateObject("Crate");
    crate.transform().SetPosition({3, 0.5f, 0});
    crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<engine::BoxCollider>();
    Run(2);
    EXPECT_EQ(log.Count("Script Ninga AI"), 1) << "anything that enters is logged";
    RunSeconds(1.0);
    EXPECT_FALSE(ninja.isfollow);
    EXPECT_EQ(ninja.playingClip(), "idle");
    EXPECT_LT(FlatDistance(ninja.transform().position(), {0, 0, 0}), 0.01f);

    hero->transform().SetPosition({0, 0, 6});
    Run(2);
    EXPECT_EQ(log.Count("Script Ninga AI"), 2);
    EXPECT_TRUE(ninja.isfollow) << "only the hero is followed";
    Run(10);
    EXPECT_EQ(ninja.playingClip(), "Run");
}

struct ChaseCase {
    const char* name;
    const char* prefab;
    bool newNinja;
};

class NinjaChase : public EnemyWorld, public ::testing::WithParamInterface<ChaseCase> {
protected:
    EnemyNinja& AddChaser(const engine::Vec3& at, float yaw = 0.0f) {
        if (GetParam().newNinja) return AddNinja<NewNinja>(GetParam().prefab, at, yaw);
        return AddNinja<NinjaAI>(GetParam().prefab, at, yaw);
    }
};

TEST_P(NinjaChase, RunsAtItsSpeedAndStopsWithinReach) {
    PlaceHero({0, 0, 6.5f});
    EnemyNinja& ninja = AddChaser({0, 0, 0});
    RunSeconds(0.4);  // noticed, grounded, turned
    const engine::Vec3 from = ninja.transform().position();
    RunSeconds(0.5);
    EXPECT_NEAR(FlatDistance(ninja.transform().position(), from) / 0.5f, 0.5f * ninja.maxForwardSpeed, 0.1f);
    EXPECT_EQ(ninja.playingClip(), "Run");

    RunSeconds(2.5);
    const float reach = FlatDistance(ninja.transform().position(), hero->transform().position());
    EXPECT_LT(reach, EnemyNinja::kChaseFrom);
    EXPECT_GT(reach, EnemyNinja::kChaseFrom - 0.1f);
    const engine::Vec3 stopped = ninja.transform().position();
    RunSeconds(1.0);
    EXPECT_LT(FlatDistance(ninja.transform().position(), stopped), 0.01f) << "it stands and fights";
}

TEST_P(NinjaChase, OffALedgeItKeepsItsSpeedAndFallsWithGravity) {
    engine::GameObject& ledge = engine.scene().CreateObject("Ledge");
    ledge.transform().SetPosition({0, 2.5f, 0});
    ledge.AddComponent<engine::BoxCollider>().size = {4, 1, 4};  // top at 3, edge at z = 2
    PlaceHero({0, 0, 6});  // inside a NinjaAI's notice volume, far enough for a long fall
    EnemyNinja& ninja = AddChaser({0, 3, 0});
    Run(5);
    ASSERT_LT(FlatDistance(ninja.transform().position(), {0, 0, 0}), 0.5f);
    int framesInAir = 0;
    engine::Vec3 before = ninja.velocity();
    while (ninja.transform().position().y > 2.9f && framesInAir < 100) {
        before = ninja.velocity();
        Run(1);
        ++framesInAir;
    }
    ASSERT_LT(framesInAir, 100) << "never left the ledge";
    Run(5);  // well clear of the edge
    before = ninja.velocity();
    Run(10);
    const engine::Vec3 after = ninja.velocity();
    EXPECT_NEAR((after.y - before.y) / 0.2f, -ninja.gravity, 0.5f);
    EXPECT_NEAR(glm::length(engine::Vec3(after.x, 0, after.z)), 0.5f * ninja.maxForwardSpeed, 0.05f);
    EXPECT_GT(ninja.transform().position().y, 0.1f) << "still in the air";
}

// The chase and the fall run on frame time: a chaser that runs off a ledge comes down along the
// same curve at every frame rate.
class NinjaChaseAtFrameRate : public EnemyWorld, public ::testing::WithParamInterface<int> {};

TEST_P(NinjaChaseAtFrameRate, FallsOffALedgeAlongTheSameCurve) {
    engine::GameObject& ledge = engine.scene().CreateObject("Ledge");
    ledge.transform().SetPosition({0, 2.5f, 0});
    ledge.AddComponent<engine::BoxCollider>().size = {4, 1, 4};  // top at 3, edge at z = 2
    PlaceHero({0, 0, 15});
    NewNinja& ninja = AddNinja<NewNinja>("NewNinjaEnemy", {0, 3, 0});
    const double frame = 1.0 / GetParam();
    // The height at which it passes z = 2.8, 0.8 beyond the edge, between the frames either side.
    engine::Vec3 before = ninja.transform().position();
    for (int i = 0; i < 2 * GetParam() && ninja.transform().position().z < 2.8f; ++i) {
        before = ninja.transform().position();
        engine.Frame(frame);
    }
    const engine::Vec3 after = ninja.transform().position();
    ASSERT_GE(after.z, 2.8f);
    const float height = glm::mix(before.y, after.y, (2.8f - before.z) / (after.z - before.z));
    EXPECT_NEAR(height, 2.31f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Fps, NinjaChaseAtFrameRate, ::testing::Values(30, 60, 90, 120, 144));

INSTANTIATE_TEST_SUITE_P(Kinds, NinjaChase,
                         ::testing::Values(ChaseCase{"NinjaAI", "NinjaEnemy", false},
                                           ChaseCase{"NewNinja", "NewNinjaEnemy", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kurokumo::test
