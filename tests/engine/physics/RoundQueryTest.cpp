// Queries that start inside, pass close by or clip spheres and capsules: these pairs are settled
// without Bullet's narrow phase, so each near miss has a near hit beside it.
#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

// LyingCapsule has its axis along x, Capsule stands upright. Run gives each its size.
enum class Shape { Ray, Sphere, Capsule, LyingCapsule };

// One query and the collider it should report.
struct RoundQueryCase {
    const char* name;
    Shape shape;
    Vec3 origin;  // the centre of the swept shape
    Vec3 direction;
    const char* expectedHit;  // nullptr: a miss
    // Travel of the shape's centre in metres; not read for a miss.
    float expectedDistance;
};

std::ostream& operator<<(std::ostream& out, const RoundQueryCase& c) { return out << c.name; }

// An upright post (capsule from 0.1 to 1.9 m up), a ball hanging 3 m up at z = 6 and a wall whose
// face is at x = 8.
class RoundQueryTest : public PhysicsTestWorld, public ::testing::WithParamInterface<RoundQueryCase> {
protected:
    // The ball's lowest point is at y = 2.5 and the post's cap centres are at 0.5 and 1.5. The
    // expected distances are worked out from these.
    RoundQueryTest() {
        GameObject& post = engine.scene().CreateObject("Post");
        post.transform().SetPosition({0, 1, 0});
        auto& capsule = post.AddComponent<CapsuleCollider>();
        capsule.radius = 0.4f;
        capsule.height = 1.8f;
        Ball("Ball", {0, 3, 6});
        Box("Wall", {8.5f, 2, 0}, {1, 4, 4});
        Step();
    }

    bool Run(const RoundQueryCase& c, RaycastHit& hit) {
        // Longer than the farthest expected hit, 9.2 m.
        constexpr float kReach = 10.0f;  // m
        switch (c.shape) {
            case Shape::Ray:
                return Physics::Raycast(engine, c.origin, c.direction, hit, kReach);
            case Shape::Sphere:
                return Physics::SphereCast(engine, c.origin, 0.5f, c.direction, hit, kReach);
            case Shape::Capsule:
                // The cap centres are 0.3 m above and below the origin and the radius is 0.3, so
                // the capsule ends 0.6 m below its origin.
                return Physics::CapsuleCast(engine, c.origin - Vec3(0, 0.3f, 0), c.origin + Vec3(0, 0.3f, 0), 0.3f,
                                            c.direction, hit, kReach);
            // At origin height 2.19 the underside is at 1.89, just inside the post's top at 1.9,
            // so that row also starts in an overlap that has to be passed over. At 2.21 it is
            // clear.
            case Shape::LyingCapsule:
                return Physics::CapsuleCast(engine, c.origin - Vec3(1, 0, 0), c.origin + Vec3(1, 0, 0), 0.3f,
                                            c.direction, hit, kReach);
        }
        return false;
    }
};

TEST_P(RoundQueryTest, FindsTheNearestHitItMayReport) {
    const RoundQueryCase& c = GetParam();
    RaycastHit hit;
    const bool found = Run(c, hit);
    if (!c.expectedHit) {
        // The name is read only when the check fails, that is, when there was a hit to name.
        EXPECT_FALSE(found) << hit.collider->gameObject().name();
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expectedHit);
    EXPECT_NEAR(hit.distance, c.expectedDistance, 0.02f);
}

constexpr Vec3 kPlusX{1, 0, 0};
constexpr Vec3 kPlusZ{0, 0, 1};
constexpr Vec3 kDown{0, -1, 0};

// Near misses and hits differ by 1 cm on either side of the sum of the radii. For the post's side
// that sum is 0.5 + 0.4 = 0.9: at z = 0.91 the sphere passes, at 0.89 it touches when sqrt(0.81 -
// 0.7921) = 0.134 m short of the axis, so after 1.5 - 0.134 = 1.366 m. The capsule over the post
// (0.7) and the lying one under the ball (0.8) follow the same sum, which gives 1.382 and 5.874.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundQueryTest,
    ::testing::Values(
        RoundQueryCase{"RayFromInsideThePostSkipsIt", Shape::Ray, {0, 1, 0}, kPlusX, "Wall", 8.0f},
        RoundQueryCase{"SphereFromInsideThePostSkipsIt", Shape::Sphere, {0, 1, 0}, kPlusX, "Wall", 7.5f},
        RoundQueryCase{"CapsuleFromInsideThePostSkipsIt", Shape::Capsule, {0, 1, 0}, kPlusX, "Wall", 7.7f},
        RoundQueryCase{"SphereGrazingThePostsSideMisses", Shape::Sphere, {-1.5f, 1, 0.91f}, kPlusX, "Wall", 9.0f},
        RoundQueryCase{"SphereTouchingThePostsSideHitsIt", Shape::Sphere, {-1.5f, 1, 0.89f}, kPlusX, "Post", 1.366f},
        RoundQueryCase{"CapsulePassingOverThePostMisses", Shape::Capsule, {-1.5f, 2.51f, 0}, kPlusX, "Wall", 9.2f},
        RoundQueryCase{"CapsuleClippingThePostsTopHitsIt", Shape::Capsule, {-1.5f, 2.49f, 0}, kPlusX, "Post", 1.382f},
        RoundQueryCase{"SphereFallingBesideThePostMisses", Shape::Sphere, {0.91f, 5, 0}, kDown, "Floor", 4.5f},
        RoundQueryCase{"SphereFallingOntoThePostHitsItsTop", Shape::Sphere, {0, 5, 0}, kDown, "Post", 2.6f},
        RoundQueryCase{"LyingCapsulePassingUnderTheBallMisses", Shape::LyingCapsule, {0, 2.19f, 0}, kPlusZ, nullptr, 0},
        RoundQueryCase{"LyingCapsuleBrushingTheBallHitsIt", Shape::LyingCapsule, {0, 2.21f, 0}, kPlusZ, "Ball", 5.874f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
