// The spacing scan: another ninja within remainDifference (and more than 0.2 away) makes a ninja
// near; near ninjas head for spots of their own around the hero instead of crowding one place.
#include <string>
#include <vector>

#include "EnemyWorld.h"
#include "enemies/NewNinja.h"
#include "enemies/NinjaAI.h"
#include "enemies/SpotChoice.h"

namespace kurokumo::test {
namespace {

struct SpacingCase {
    const char* name;
    float apart;  // m between the two ninjas
    float remainDifference;
    bool near;
};

class NinjaSpacing : public EnemyWorld, public ::testing::WithParamInterface<SpacingCase> {};

TEST_P(NinjaSpacing, AnotherNinjaWithinTheRadiusButBeyondPointTwoIsNear) {
    // The hero out of sight, and no spots to walk to: both stand where they were placed.
    PlaceHero({0, 0, 15});
    NinjaAI& a = AddNinja<NinjaAI>("NinjaEnemy", {0, 0, 0});
    NinjaAI& b = AddNinja<NinjaAI>("NinjaEnemy", {GetParam().apart, 0, 0});
    for (NinjaAI* ninja : {&a, &b}) {
        ninja->remainDifference = GetParam().remainDifference;
        ninja->targetArroundPlayer.clear();
    }
    Run(1);
    EXPECT_EQ(a.IsNear, GetParam().near);
    EXPECT_EQ(b.IsNear, GetParam().near);
}

INSTANTIATE_TEST_SUITE_P(Distances, NinjaSpacing,
                         ::testing::Values(SpacingCase{"ExactlyPointTwo", 0.2f, 1.0f, false},
                                           SpacingCase{"JustBeyondPointTwo", 0.21f, 1.0f, true},
                                           SpacingCase{"AtTheRadius", 1.0f, 1.0f, true},
                                           SpacingCase{"BeyondTheRadius", 1.01f, 1.0f, false},
                                           SpacingCase{"NoRadius", 0.5f, 0.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyWorld, NearNinjasSpreadAroundTheHeroInsteadOfPilingUp) {
    PlaceHero({0, 0, 0});
    LayTheHeroDown();  // they gather round him without cutting
    std::vector<NewNinja*> ninjas;
    for (float x : {-0.6f, 0.0f, 0.6f, 1.2f}) ninjas.push_back(&AddNinja<NewNinja>("NewNinjaEnemy", {x, 0, 9}, 180));
    RunSeconds(8.0);
    for (std::size_t i = 0; i < ninjas.size(); ++i) {
        const engine::Vec3 at = ninjas[i]->transform().position();
        EXPECT_LT(FlatDistance(at, hero->transform().position()), 2.6f) << "ninja " << i << " came to the hero";
        for (std::size_t j = i + 1; j < ninjas.size(); ++j) {
            EXPECT_GT(FlatDistance(at, ninjas[j]->transform().position()), 0.9f) << "ninjas " << i << " and " << j;
        }
    }
}

TEST(SpotChoice, TakesTheNearestSpotNoOtherNinjaHolds) {
    engine::Engine engine;
    std::vector<engine::Ref<engine::GameObject>> spots;
    for (float x : {-2.0f, 0.0f, 2.0f}) {
        engine::GameObject& spot = engine.scene().CreateObject("Spot");
        spot.transform().SetPosition({x, 0, 2});
        spots.emplace_back(spot);
    }
    EXPECT_EQ(NearestFreeSpot(spots, {0.3f, 0, 5}, {}), spots[1].get());
    EXPECT_EQ(NearestFreeSpot(spots, {0.3f, 0, 5}, {{0.1f, 0, 2}}), spots[2].get()) << "held by another";
    EXPECT_EQ(NearestFreeSpot(spots, {0.3f, 0, 5}, {{-2, 0, 2}, {0, 0, 2}, {2, 0, 2}}), nullptr);
    EXPECT_EQ(NearestFreeSpot({}, {0, 0, 0}, {}), nullptr);
}

}  // namespace
}  // namespace kurokumo::test
