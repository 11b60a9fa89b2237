// The scenery of the game scene as each level gets it: exactly that level's environment packs are
// on, every other pack stays off, and nothing solid of a pack stands on the ground of a level it is
// on for, where it would wall the hero in or out.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

#include "GamePlayLevel.h"
#include "OwnDataDirectory.h"
#include "engine/physics/Collider.h"
#include "game/LevelManager.h"

namespace kurokumo::test {
namespace {

struct PackCase {
    int level;
    std::set<int> packsOn;
    engine::Vec3 origin;  // m, where the level stands in the game scene
};

void PrintTo(const PackCase& level, std::ostream* out) { *out << "level " << level.level; }

// Around a level's 24 × 36 m ground, with room for the hero to land a jump off its edge.
constexpr float kKeepOutX[] = {-14.0f, 14.0f};  // m from the level's origin
constexpr float kKeepOutZ[] = {-6.0f, 34.0f};   // m

class EnvironmentPacksTest : public GamePlayLevel, public ::testing::WithParamInterface<PackCase> {};

TEST_P(EnvironmentPacksTest, OnlyTheLevelsOwnPacksAreOnAndNoneBlocksItsGround) {
    const PackCase& level = GetParam();
    Start(level.level, level.level);
    const auto& packs = engine.scene().FindObjectOfType<LevelManager>()->LevelEnviromentPack;
    ASSERT_GE(packs.size(), 7u);
    for (std::size_t index = 0; index < packs.size(); ++index) {
        ASSERT_TRUE(packs[index]) << "pack " << index;
        engine::GameObject& pack = *packs[index];
        const bool on = level.packsOn.count(static_cast<int>(index)) > 0;
        EXPECT_EQ(pack.activeInHierarchy(), on) << "pack " << index;
        if (!on) continue;
        EXPECT_FALSE(pack.transform().children().empty()) << "pack " << index << " is empty";
        for (const engine::Collider* collider : pack.GetComponentsInChildren<engine::Collider>()) {
            const engine::Aabb box = collider->bounds();
            const engine::Vec3 low = box.min() - level.origin;
            const engine::Vec3 high = box.max() - level.origin;
            const bool inside = low.x < kKeepOutX[1] && high.x > kKeepOutX[0] && low.z < kKeepOutZ[1] &&
                                high.z > kKeepOutZ[0] && high.y > 0.0f;
            EXPECT_FALSE(inside) << collider->gameObject().name() << " of pack " << index << " at "
                                 << box.center.x << ", " << box.center.z;
        }
    }
}

// A stored level outside 1 to 8 sets nothing up, so the packs keep the scene's state: all off.
INSTANTIATE_TEST_SUITE_P(Levels, EnvironmentPacksTest,
                         ::testing::Values(PackCase{1, {0}, {-28, 0, -36}}, PackCase{2, {1}, {28, 0, -36}},
                                           PackCase{3, {2}, {-28, 0, 36}}, PackCase{4, {3}, {-20, 0, -30}},
                                           PackCase{5, {3}, {28, 0, 36}}, PackCase{6, {3, 4}, {0, 0, -4}},
                                           PackCase{7, {3, 5, 6}, {0, 0, 40}}, PackCase{8, {5}, {0, 0, -52}},
                                           PackCase{9, {}, {0, 0, 0}}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace kurokumo::test
