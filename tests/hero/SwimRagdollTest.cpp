// A ragdoll in the pool: the hero's bone bodies float at the surface and tumble; out of the water
// they fall again, and the end of the ragdoll hands the hero's own body back in the right state.
// HeroPhysic only holds the ragdoll flag here: the test switches the bones itself, as a ragdoll
// start and end would.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SwimPool.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace kurokumo::test {
namespace {

constexpr int kHeroLayer = 10;
constexpr int kBoneLayer = 11;

bool IsFinite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class SwimRagdollTest : public SwimPool {
  protected:
    void SetUp() override {
        SwimPool::SetUp();
        hero->SetLayer(kHeroLayer);
        engine::Physics::IgnoreLayerCollision(engine, kHeroLayer, kBoneLayer);
        for (engine::Transform* bone : {root, spine2, head}) {
            engine::GameObject& object = bone->gameObject();
            object.SetTag("PlayerBones");
            object.SetLayer(kBoneLayer);
            auto& sphere = object.AddComponent<engine::SphereCollider>();
            sphere.radius = 0.15f;
            sphere.isTrigger = true;
            auto& rb = object.AddComponent<engine::Rigidbody>();
            rb.mass = 10.0f;
            rb.isKinematic = true;
            bones.push_back(&rb);
        }
        // Only its flags take part.
        physic->SetEnabled(false);
    }

    void StartRagdoll() {
        clips->SetEnabled(false);
        anim->SetEnabled(false);
        motor->canMove = false;
        physic->isRagdoll = true;
        for (engine::Rigidbody* rb : bones) {
            rb->isKinematic = false;
            rb->gameObject().GetComponent<engine::Collider>()->isTrigger = false;
        }
    }

    void EndRagdoll() {
        physic->isRagdoll = false;
        motor->canMove = true;
        for (engine::Rigidbody* rb : bones) {
            rb->isKinematic = true;
            rb->gameObject().GetComponent<engine::Collider>()->isTrigger = true;
        }
    }

    // A limp body in the water, floating for `frames`.
    void FloatFor(int frames) {
        PlaceInWater(3.4f);
        Run(2);
        ASSERT_TRUE(swim->isSwimming);
        StartRagdoll();
        for (int frame = 0; frame < frames; ++frame) {
            Run(1);
            for (engine::Rigidbody* rb : bones) {
                ASSERT_TRUE(IsFinite(rb->transform().position()) && IsFinite(rb->velocity())) << "frame " << frame;
            }
        }
    }

    void LiftOutOfTheWater() { hero->transform().SetPosition({30, 3, 0}); }

    std::vector<engine::Rigidbody*> bones;
};

TEST_F(SwimRagdollTest, ALimpBodyInTheWaterRisesToJustUnderTheSurfaceAndFloatsThere) {
    FloatFor(400);
    for (engine::Rigidbody* rb : bones) {
        SCOPED_TRACE(rb->gameObject().name());
        EXPECT_NEAR(rb->transform().position().y, kSurface - SwimRagdoll::kFloatLine, 0.3f);
        EXPECT_FLOAT_EQ(rb->drag, 1.4f);
    }
    // It tumbles: the bodies turn.
    float turning = 0.0f;
    for (engine::Rigidbody* rb : bones) turning += glm::length(rb->angularVelocity());
    EXPECT_GT(turning, 1.0f);
}

TEST_F(SwimRagdollTest, ALimpBodyThatLeavesTheWaterFallsWithGravityAgain) {
    FloatFor(100);
    LiftOutOfTheWater();
    Run(2);
    ASSERT_FALSE(swim->isSwimming);
    for (engine::Rigidbody* rb : bones) EXPECT_TRUE(rb->useGravity) << rb->gameObject().name();
    Run(150);
    for (engine::Rigidbody* rb : bones) EXPECT_LT(rb->transform().position().y, 0.5f) << rb->gameObject().name();
}

TEST_F(SwimRagdollTest, TheEndOfTheRagdollHandsTheHeroBackAsTheWaterWants) {
    struct Case {
        const char* where;
        bool leaveFirst;
        bool swimming;
        bool gravity;
        bool canMove;
    };
    const Case cases[] = {
        {"ends in the water", false, true, false, false},
        {"ends after leaving it", true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        FloatFor(50);
        if (c.leaveFirst) {
            LiftOutOfTheWater();
            Run(2);
            EXPECT_FALSE(body->useGravity);  // left alone while the ragdoll lasts
        }
        EndRagdoll();
        Run(2);
        EXPECT_EQ(swim->isSwimming, c.swimming);
        EXPECT_EQ(body->useGravity, c.gravity);
        EXPECT_EQ(motor->canMove, c.canMove);
        // A later ragdoll on land falls: no bone keeps the water's weightlessness.
        for (engine::Rigidbody* rb : bones) EXPECT_TRUE(rb->useGravity) << rb->gameObject().name();
        LiftOutOfTheWater();
        Run(100);
    }
}

}  // namespace
}  // namespace kurokumo::test
