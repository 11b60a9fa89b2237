// Two hundred drops from random heights into ragdolls, in a row: every one stands up again, and nothing of
// the hero is lost on the way.
#include "engine/core/Random.h"
#include "hero/RagdollWorld.h"

namespace kurokumo::test {
namespace {

constexpr int kRagdolls = 200;
constexpr int kLongestRagdoll = 600;  // frames from the drop to the end

class RagdollSoakTest : public RagdollWorld {};

TEST_F(RagdollSoakTest, TwoHundredRagdollsEachEndStandingWithEveryBone) {
    ASSERT_TRUE(RunUntil([&] { return anim->mainState == MainState::Normal; }, 200));
    engine::Random random(13);
    const std::size_t boneCount = bones.size();
    ASSERT_GT(boneCount, 0u);
    for (int drop = 0; drop < kRagdolls; ++drop) {
        SCOPED_TRACE("drop " + std::to_string(drop));
        // High enough for an impact of 10 m/s and more.
        const float height = random.Range(13.0f, 25.0f);
        const engine::Vec3 at{random.Range(-20.0f, 20.0f), height, random.Range(-20.0f, 20.0f)};
        PlaceHero(at);
        events.clear();
        bool finite = true;
        const bool ended = RunUntil(
            [&] {
                finite = finite && BonesFinite() && IsFinite(hero->transform().position());
                return Saw("End");
            },
            kLongestRagdoll);
        ASSERT_TRUE(finite);
        ASSERT_TRUE(Saw("Start")) << "no ragdoll from " << height << " m";
        ASSERT_TRUE(ended) << "never stood up after a drop from " << height << " m";
        ASSERT_TRUE(Saw("Front") || Saw("Back"));
        Run(1);
        ASSERT_EQ(anim->mainState, MainState::Normal);
        ASSERT_EQ(motor->moveState, MoveState::Normal);
        ASSERT_TRUE(motor->canMove && climb->canClimb && anim->useProceduralMotions);
        ASSERT_EQ(engine.scene().FindGameObjectsWithTag("PlayerBones").size(), boneCount);
        ASSERT_TRUE(BonesFollowTheAnimation());
        for (engine::GameObject* bone : bones) {
            ASSERT_LT(glm::distance(bone->transform().position(), hero->transform().position()), 2.0f) << bone->name();
        }
        Run(50);  // past the wake-up
        ASSERT_TRUE(physic->isAlive);
    }
}

}  // namespace
}  // namespace kurokumo::test
