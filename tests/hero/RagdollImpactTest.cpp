// How hard the hero meets the floor decides what happens: a landing, a hard landing, or a ragdoll
// with dust where he hit and again at his body 1.3 s later.
#include <algorithm>
#include <ostream>

#include "RagdollWorld.h"

namespace kurokumo::test {
namespace {

struct ImpactCase {
    float speed;  // m/s straight down at the contact
    std::vector<std::string> events;
    bool ragdoll;
};

void PrintTo(const ImpactCase& c, std::ostream* out) { *out << c.speed << " m/s"; }

class RagdollImpactTest : public RagdollWorld, public ::testing::WithParamInterface<ImpactCase> {
  protected:
    // Lifts the settled hero just clear of the floor, then sends him into it at exactly `speed`:
    // neither gravity nor drag changes it on the way.
    void HitTheFloorAt(float speed) {
        ASSERT_TRUE(RunUntil([&] { return anim->mainState == MainState::Normal; }, 200));
        body->useGravity = false;
        motor->groundDrag = 0.0f;
        PlaceHero({0, 0.05f, 0});
        Run(1);
        events.clear();
        body->SetVelocity({0, -speed, 0});
        ASSERT_TRUE(RunUntil([&] { return !events.empty(); }, 5));
    }
};

TEST_P(RagdollImpactTest, ImpactSpeedChoosesTheLandingOrTheRagdoll) {
    const ImpactCase c = GetParam();
    HitTheFloorAt(c.speed);
    Run(1);
    EXPECT_EQ(Texts(), c.events);
    EXPECT_EQ(physic->isRagdoll, c.ragdoll);
    EXPECT_EQ(anim->mainState == MainState::Physic, c.ragdoll);
    if (!c.ragdoll) {
        Run(100);
        EXPECT_TRUE(dust.empty());
        return;
    }
    // Dust at once where he hit, facing up off the floor...
    ASSERT_EQ(dust.size(), 1u);
    EXPECT_NEAR(dust[0].position.y, 0.0f, 0.05f);
    EXPECT_NEAR(glm::distance(dust[0].position, engine::Vec3(0, 0, 0)), 0.0f, 0.4f);
    EXPECT_NEAR(dust[0].up.y, 1.0f, 1e-3f);
    // ...and again at the body 1.3 s later (the end of the ragdoll brings its own).
    const long late = events.front().frame + 65;
    ASSERT_TRUE(RunUntil([&] { return engine.time().frameCount >= late; }, 100));
    const auto atTheBody = std::find_if(dust.begin(), dust.end(), [&](const Dust& d) { return d.frame == late; });
    ASSERT_NE(atTheBody, dust.end());
    EXPECT_NEAR(glm::distance(atTheBody->position, Root().position()), 0.0f, 0.3f);
}

const std::vector<std::string> kLand{"Land"};
const std::vector<std::string> kHard{"Roll_Impact"};
const std::vector<std::string> kRagdoll{"Roll_Impact", "Start"};

INSTANTIATE_TEST_SUITE_P(Speeds, RagdollImpactTest,
                         ::testing::Values(ImpactCase{3.0f, kLand, false}, ImpactCase{8.0f, kLand, false},
                                           ImpactCase{8.05f, kHard, false}, ImpactCase{9.95f, kHard, false},
                                           ImpactCase{10.0f, kRagdoll, true}, ImpactCase{14.0f, kRagdoll, true}));

TEST_F(RagdollWorld, BonesTakeTheHerosVelocityAndADownwardPushAtTheStart) {
    ASSERT_TRUE(RunUntil([&] { return anim->mainState == MainState::Normal; }, 200));
    PlaceHero({0, 3, 0});
    body->useGravity = false;
    Run(1);
    events.clear();
    body->SetVelocity({2, 1, -3});
    physic->start = true;
    Run(1);
    ASSERT_TRUE(physic->isRagdoll);
    for (engine::GameObject* bone : bones) {
        const engine::Vec3 v = bone->GetComponent<engine::Rigidbody>()->velocity();
        EXPECT_NEAR(v.x, 2.4f, 1e-4f) << bone->name();
        EXPECT_NEAR(v.y, 1.2f - 4.0f, 1e-4f) << bone->name();
        EXPECT_NEAR(v.z, -3.6f, 1e-4f) << bone->name();
    }
    EXPECT_EQ(Texts(), std::vector<std::string>{"Start"});
}

TEST_F(RagdollWorld, WithoutTheMasterSwitchAHardImpactIsOnlyAHardLanding) {
    ASSERT_TRUE(RunUntil([&] { return anim->mainState == MainState::Normal; }, 200));
    physic->useRagdoll = false;
    PlaceHero({0, 0.3f, 0});
    Run(1);
    events.clear();
    body->SetVelocity({0, -15, 0});
    Run(30);
    EXPECT_EQ(Texts(), kHard);
    EXPECT_FALSE(physic->isRagdoll);
    EXPECT_TRUE(BonesFollowTheAnimation());
}

}  // namespace
}  // namespace kurokumo::test
