/*
 * Checks rays, lines, sphere casts, capsule casts and sphere overlaps against small scenes whose
 * distances can be worked out by hand. A table of cases runs through one fixture, where each row
 * becomes a single Physics call and is judged by the name of the collider hit and the distance to
 * it. The tests after the table build scenes of their own for start overlaps, result order,
 * destroyed objects, colliders queried before a step, and very large or thin boxes. The expected
 * numbers rest on boxes being placed by centre and full size and on the floor's top lying at y =
 * 0.
 */
#include "PhysicsTestWorld.h"

namespace engine::test {
namespace {

// Selects the Physics call that Run makes for a row.
enum class Query { Ray, Line, Sphere, Capsule };

// One row of the table. A miss is written as a null expectedHit, and its expectedDistance is then
// not read.
struct QueryCase {
    const char* name;
    Query query;
    Vec3 origin;
    Vec3 direction;  // for Line: the end point
    // Greatest travel in metres. Line rows leave it at 0, because Run does not pass it on and the
    // end point sets the length.
    float distance;
    LayerMask mask;
    QueryTriggers triggers;
    const char* expectedHit;  // nullptr: a miss
    // How far the centre of the swept shape travels, not how far away the surface is: a sphere of
    // radius 0.5 meets the face at x = 4.5 after 4.0 m.
    float expectedDistance;
};

// Lets GoogleTest print a failing row by its name.
std::ostream& operator<<(std::ostream& out, const QueryCase& c) { return out << c.name; }

// Walls across the +x axis: a near one on layer 3, a far one on layer 0, a trigger in between,
// and a box that holds the point (0, 5, 0).
class QueryTest : public PhysicsTestWorld, public ::testing::WithParamInterface<QueryCase> {
protected:
    // Seen from (0, 5, 0), the faces lie at x = 2.0 (Mist), 4.5 (Near) and 9.5 (Far). Around
    // reaches only 0.75 m from its centre, so casts of radius 0.5 from that point also begin
    // overlapping it.
    QueryTest() {
        Box("Near", {5, 5, 0}, {1, 4, 4}).SetLayer(3);
        Box("Far", {10, 5, 0}, {1, 4, 4});
        Box("Mist", {2.5f, 5, 0}, {1, 4, 4}).GetComponent<Collider>()->isTrigger = true;
        Box("Around", {0, 5, 0}, {1.5f, 1.5f, 1.5f});
        Step();
    }

    // Fixes the sizes the table's distances depend on: both the sphere and the capsule have radius
    // 0.5.
    bool Run(const QueryCase& c, RaycastHit& hit) {
        switch (c.query) {
            case Query::Ray:
                return Physics::Raycast(engine, c.origin, c.direction, hit, c.distance, c.mask, c.triggers);
            case Query::Line:
                return Physics::Linecast(engine, c.origin, c.direction, hit, c.mask, c.triggers);
            case Query::Sphere:
                return Physics::SphereCast(engine, c.origin, 0.5f, c.direction, hit, c.distance, c.mask, c.triggers);
            // The two points are the centres of the caps, so this capsule lies along z, across its
            // +x travel, and is 3 m long from tip to tip. It sticks out of Around at both ends yet
            // still overlaps it at the start.
            case Query::Capsule:
                return Physics::CapsuleCast(engine, c.origin + Vec3(0, 0, 1), c.origin - Vec3(0, 0, 1), 0.5f,
                                            c.direction, hit, c.distance, c.mask, c.triggers);
        }
        // Reached only by a value outside the enum.
        return false;
    }
};

constexpr LayerMask kAll = kDefaultRaycastLayers;
// Clearing bit 3 hides Near alone, so the same cast goes on to Far.
constexpr LayerMask kNotNear = kAll & ~LayerBit(3);
constexpr Vec3 kInside{0, 5, 0};
constexpr Vec3 kPlusX{1, 0, 0};

TEST_P(QueryTest, FindsTheNearestHitItMayReport) {
    const QueryCase c = GetParam();
    RaycastHit hit;
    const bool found = Run(c, hit);
    // A miss ends here, before anything is read through hit.collider.
    if (!c.expectedHit) {
        EXPECT_FALSE(found);
        return;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.collider->gameObject().name(), c.expectedHit);
    // Compares addresses: the hit must refer to the collider's own transform.
    EXPECT_EQ(hit.transform, &hit.collider->transform());
    EXPECT_NEAR(hit.distance, c.expectedDistance, 0.02f);
}

// The rows come in pairs around a limit. A line ending at x = 4.2 stops short of the face at 4.5,
// while one ending at 4.8 hits it and reports 4.5 m, not the fraction 4.5 / 4.8. A direction of
// (0, -7, 0) from y = 3 still reports 3 m, so distance and reach are in metres rather than in
// lengths of the direction. A zero direction or a negative distance counts as a miss.
INSTANTIATE_TEST_SUITE_P(
    Cases, QueryTest,
    ::testing::Values(
        QueryCase{"RayFromInsideSkipsTheBoxItStartsIn", Query::Ray, kInside, kPlusX, 100, kAll, QueryTriggers::Ignore, "Near", 4.5f},
        QueryCase{"RaySeesTriggersWhenAsked", Query::Ray, kInside, kPlusX, 100, kAll, QueryTriggers::Collide, "Mist", 2.0f},
        QueryCase{"RayMaskSkipsTheNearLayer", Query::Ray, kInside, kPlusX, 100, kNotNear, QueryTriggers::Ignore, "Far", 9.5f},
        QueryCase{"RayTooShortMisses", Query::Ray, kInside, kPlusX, 4.0f, kAll, QueryTriggers::Ignore, nullptr, 0},
        QueryCase{"RayAwayMisses", Query::Ray, {0, 5, 20}, {0, 0, 1}, 100, kAll, QueryTriggers::Ignore, nullptr, 0},
        QueryCase{"RayDownFindsTheFloor", Query::Ray, {20, 3, 0}, {0, -1, 0}, 10, kAll, QueryTriggers::Ignore, "Floor", 3.0f},
        QueryCase{"RayDirectionNeedNotBeUnit", Query::Ray, {20, 3, 0}, {0, -7, 0}, 10, kAll, QueryTriggers::Ignore, "Floor", 3.0f},
        QueryCase{"ZeroDirectionMisses", Query::Ray, {20, 3, 0}, {0, 0, 0}, 10, kAll, QueryTriggers::Ignore, nullptr, 0},
        QueryCase{"NegativeDistanceMisses", Query::Ray, {20, 3, 0}, {0, -1, 0}, -1, kAll, QueryTriggers::Ignore, nullptr, 0},
        QueryCase{"LineStopsAtItsEnd", Query::Line, kInside, {4.2f, 5, 0}, 0, kAll, QueryTriggers::Ignore, nullptr, 0},
        QueryCase{"LineReachingAWallHitsIt", Query::Line, kInside, {4.8f, 5, 0}, 0, kAll, QueryTriggers::Ignore, "Near", 4.5f},
        QueryCase{"SphereStartingInsideSkipsThatBox", Query::Sphere, kInside, kPlusX, 100, kAll, QueryTriggers::Ignore, "Near", 4.0f},
        QueryCase{"SphereMaskSkipsTheNearLayer", Query::Sphere, kInside, kPlusX, 100, kNotNear, QueryTriggers::Ignore, "Far", 9.0f},
        QueryCase{"SphereSeesTriggersWhenAsked", Query::Sphere, kInside, kPlusX, 100, kAll, QueryTriggers::Collide, "Mist", 1.5f},
        QueryCase{"SphereDownFindsTheFloor", Query::Sphere, {20, 3, 0}, {0, -1, 0}, 10, kAll, QueryTriggers::Ignore, "Floor", 2.5f},
        QueryCase{"SphereMisses", Query::Sphere, {20, 3, 0}, {0, 1, 0}, 10, kAll, QueryTriggers::Ignore, nullptr, 0},
        QueryCase{"CapsuleAlongFacingSkipsTheBoxItStartsIn", Query::Capsule, kInside, kPlusX, 100, kAll, QueryTriggers::Ignore, "Near", 4.0f},
        QueryCase{"CapsuleDownFindsTheFloor", Query::Capsule, {20, 3, 0}, {0, -1, 0}, 10, kAll, QueryTriggers::Ignore, "Floor", 2.5f},
        QueryCase{"CapsuleMisses", Query::Capsule, {20, 3, 0}, {0, 1, 0}, 10, kAll, QueryTriggers::Ignore, nullptr, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using ClimbSweepTest = PhysicsTestWorld;

// A hero hanging from one edge sweeps a capsule lying along its facing upwards: the held edge
// overlaps the start and is passed over; the next edge above is found.
TEST_F(ClimbSweepTest, CapsuleAlongTheFacingFindsTheNextEdgeNotTheHeldOne) {
    // The held edge spans y 1.9 to 2.1 and the next one 3.1 to 3.3. Layer 9 keeps the floor out of
    // the sweep.
    for (GameObject* edge : {&Box("climbObject", {0, 2, 0.5f}, {3, 0.2f, 0.4f}),
                             &Box("climbObject", {0, 3.2f, 0.5f}, {3, 0.2f, 0.4f})}) {
        edge->SetLayer(9);
    }
    Step();
    const Vec3 hands{0, 2.1f, 0};
    const Vec3 facing{0, 0, 1};
    RaycastHit hit;
    // The capsule starts at y = 2.1 with radius 0.4, so it covers 1.7 to 2.5 and cuts into the
    // held edge. Its upper side meets the next edge's underside at 3.1 after 0.6 m, and the normal
    // there points down.
    ASSERT_TRUE(Physics::CapsuleCast(engine, hands + facing, hands - facing, 0.4f, {0, 1, 0}, hit, 3.0f, LayerBit(9)));
    EXPECT_NEAR(hit.point.y, 3.1f, 0.02f);
    EXPECT_NEAR(hit.distance, 3.1f - 0.4f - 2.1f, 0.02f);
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-3f);
}

// The wall's near face is at z = 1.5, exactly where a sphere of radius 0.5 centred at z = 1 ends.
// Bare contact without moving into the surface must not count as a hit.
TEST_F(ClimbSweepTest, SweepAlongASurfaceItTouchesIgnoresIt) {
    Box("Wall", {0, 2, 2}, {4, 4, 1});
    Step();
    RaycastHit hit;
    // The sphere rests against the wall's face and slides along it.
    EXPECT_FALSE(Physics::SphereCast(engine, {0, 2, 1.0f}, 0.5f, {1, 0, 0}, hit, 5.0f));
}

using OverlapTest = PhysicsTestWorld;

TEST_F(OverlapTest, OverlapSphereListsWhatItTouchesInCreationOrder) {
    GameObject& a = Box("A", {0, 5, 0}, {1, 1, 1});
    GameObject& b = Ball("B", {1.2f, 5, 0});
    Box("FarAway", {10, 5, 0}, {1, 1, 1});
    Step();
    // The sphere covers x 0.1 to 1.1, which reaches into A (up to 0.5) and B (from 0.7).
    const std::vector<Collider*> found = Physics::OverlapSphere(engine, {0.6f, 5, 0}, 0.5f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], a.GetComponent<Collider>());
    EXPECT_EQ(found[1], b.GetComponent<Collider>());
    // A and B are on layer 0, so a mask without that bit leaves nothing.
    EXPECT_TRUE(Physics::OverlapSphere(engine, {0.6f, 5, 0}, 0.5f, ~(LayerBit(0))).empty());
}

TEST_F(OverlapTest, DestroyingWhatAQueryHitIsSafeAndTheHitGoesAtFrameEnd) {
    Box("Target", {0, 5, 0}, {1, 1, 1});
    Step();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {0, 10, 0}, {0, -1, 0}, hit));
    engine.scene().Destroy(hit.transform->gameObject());
    // Still there for the rest of this frame.
    EXPECT_EQ(hit.collider->gameObject().name(), "Target");
    // The step carries out the removal. The old hit must not be read after it; the next Raycast
    // fills it afresh.
    Step();
    ASSERT_TRUE(Physics::Raycast(engine, {0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Floor");
}

TEST_F(OverlapTest, CollidersAreFoundWhereTheyAreBeforeTheFirstStep) {
    // Placed after its collider was added, as a builder or a level script does.
    GameObject& ledge = engine.scene().CreateObject("Ledge");
    ledge.AddComponent<BoxCollider>().size = {2, 1, 2};
    ledge.transform().SetPosition({0, 5, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(engine, {0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Ledge");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    // The small sphere lies wholly inside the ledge and still counts, unlike a ray, which passes
    // over the box it starts in.
    EXPECT_EQ(Physics::OverlapSphere(engine, {0, 5, 0}, 0.2f).size(), 1u);
}

TEST_F(OverlapTest, ShortRaysFindAVeryLargeBoxBelowThem) {
    // A level floor hundreds of metres wide, probed the way a ground ray does: from just above.
    GameObject& ground = engine.scene().CreateObject("Ground");
    ground.transform().SetPosition({0, -20.5f, 0});
    ground.AddComponent<BoxCollider>().size = {400, 1, 400};
    Step();
    int misses = 0;
    // Probes a slanted line from (-150, 90) to about (149, -90), well inside the 400 m box. Each
    // ray starts 0.1 m above the top at y = -20. Misses are counted so that a failure shows how
    // many spots were lost.
    for (int i = 0; i < 400; ++i) {
        const float x = -150.0f + 0.75f * static_cast<float>(i);
        const float z = 90.0f - 0.45f * static_cast<float>(i);
        RaycastHit hit;
        if (!Physics::Raycast(engine, {x, -19.9f, z}, {0, -1, 0}, hit, 0.5f) ||
            hit.collider->gameObject().name() != "Ground") {
            ++misses;
        }
    }
    EXPECT_EQ(misses, 0);
}

// Long thin boxes (beams) and very large ones (floors) are hit wherever a ray comes down on them.
class LongBoxRayTest : public PhysicsTestWorld, public ::testing::WithParamInterface<Vec3> {};

TEST_P(LongBoxRayTest, RayDownHitsTheTopAllAlongTheBox) {
    const Vec3 size = GetParam();
    GameObject& box = Box("Long", {0, 20, 0}, size);
    Step();
    constexpr int kSpots = 101;
    for (int spot = 0; spot < kSpots; ++spot) {
        // Runs from -0.495 to +0.495 of the length, so the end spots stay just inside the box: for
        // 40 m, from -19.8 to 19.8.
        const float along = size.z * (static_cast<float>(spot) / (kSpots - 1) - 0.5f) * 0.99f;
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(engine, {0.05f, 20 + size.y / 2 + 0.1f, along}, {0, -1, 0}, hit, 0.5f))
            << along << " m along";
        EXPECT_EQ(hit.collider, box.GetComponent<Collider>());
        EXPECT_NEAR(hit.distance, 0.1f, 1e-4f);
        EXPECT_NEAR(hit.normal.y, 1.0f, 1e-5f);
    }
}

// Goes from stubby to extreme proportions: 100 m by 0.05 m is 2000 to 1. The same 1e-4 m tolerance
// holds for each size.
INSTANTIATE_TEST_SUITE_P(Sizes, LongBoxRayTest,
                         ::testing::Values(Vec3(0.3f, 0.3f, 2), Vec3(0.3f, 0.3f, 14), Vec3(0.3f, 0.3f, 40),
                                           Vec3(0.3f, 0.3f, 100), Vec3(0.3f, 0.05f, 100), Vec3(500, 1, 500)));

}  // namespace
}  // namespace engine::test
