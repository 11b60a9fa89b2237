#include <cmath>
#include <ostream>
#include <vector>

#include "PhysicsTestWorld.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/HingeJoint.h"

namespace engine::test {
namespace {

constexpr Vec3 kPivot{0, 5, 0};

class JointWorld : public PhysicsTestWorld {
protected:
    Rigidbody& Anchor() {
        GameObject& anchor = Ball("Anchor", kPivot, 0.05f);
        Rigidbody& rb = Dynamic(anchor);
        rb.isKinematic = true;
        return rb;
    }
    // A 1 m rod along +x from `start`, its object's origin at that end.
    GameObject& Rod(const std::string& name, const Vec3& start) {
        GameObject& rod = engine.scene().CreateObject(name);
        rod.transform().SetPosition(start);
        auto& capsule = rod.AddComponent<CapsuleCollider>();
        capsule.center = {0.5f, 0, 0};
        capsule.radius = 0.05f;
        capsule.height = 1.0f;
        capsule.direction = 0;
        Dynamic(rod);
        return rod;
    }
    // Degrees the rod's far end has dropped below its pivot's level.
    static float DropDegrees(const GameObject& rod) {
        const Vec3 along = rod.transform().TransformDirection(kRight);
        return glm::degrees(std::asin(std::clamp(-along.y, -1.0f, 1.0f)));
    }
};

enum class Kind { Hinge, ConeTwist };

struct LimitCase {
    Kind kind;
    float limit;  // degrees
};

void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << (c.kind == Kind::Hinge ? "hinge " : "cone twist ") << c.limit;
}

class JointLimitTest : public JointWorld, public ::testing::WithParamInterface<LimitCase> {
protected:
    // Joins the rod to the anchor at its pivot by the case's kind of joint, limited to its angle.
    static void JoinWithLimit(GameObject& rod, Rigidbody& anchor, const LimitCase& c) {
        if (c.kind == Kind::Hinge) {
            auto& hinge = rod.AddComponent<HingeJoint>();
            hinge.axis = kForward;
            hinge.lowerLimit = -c.limit;
            hinge.upperLimit = c.limit;
            hinge.connectedBody = &anchor;
        } else {
            auto& cone = rod.AddComponent<ConeTwistJoint>();
            cone.axis = kRight;
            cone.swingLimit1 = cone.swingLimit2 = c.limit;
            cone.twistLimit = 5.0f;
            cone.connectedBody = &anchor;
        }
    }
};

// A level rod hinged at one end swings down under gravity until its limit stops it.
TEST_P(JointLimitTest, LimitStopsARodFallingAboutItsPivot) {
    const LimitCase c = GetParam();
    Rigidbody& anchor = Anchor();
    GameObject& rod = Rod("Rod", kPivot);
    JoinWithLimit(rod, anchor, c);
    float deepest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Step();
        deepest = std::max(deepest, DropDegrees(rod));
    }
    EXPECT_NEAR(DropDegrees(rod), c.limit, 3.0f);
    EXPECT_LT(deepest, c.limit + 6.0f);
    EXPECT_NEAR(glm::distance(rod.transform().position(), kPivot), 0.0f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Limits, JointLimitTest,
                         ::testing::Values(LimitCase{Kind::Hinge, 30.0f}, LimitCase{Kind::Hinge, 60.0f},
                                           LimitCase{Kind::ConeTwist, 20.0f}, LimitCase{Kind::ConeTwist, 45.0f}));

// Knees and elbows bend one way only: a hinge angle turns the body right-handed about the axis.
TEST_F(JointWorld, OneSidedHingeLimitLetsTheRodTurnOnlyTheAllowedWay) {
    for (const bool downAllowed : {true, false}) {
        Rigidbody& anchor = Anchor();
        GameObject& rod = Rod(downAllowed ? "Down" : "Up", kPivot);
        auto& hinge = rod.AddComponent<HingeJoint>();
        hinge.axis = kForward;  // a turn by a negative angle lowers the far end
        hinge.lowerLimit = downAllowed ? -30.0f : 0.0f;
        hinge.upperLimit = downAllowed ? 0.0f : 30.0f;
        hinge.connectedBody = &anchor;
        Step(150);
        EXPECT_NEAR(DropDegrees(rod), downAllowed ? 30.0f : 0.0f, 3.0f) << rod.name();
        engine.scene().Destroy(rod);
        engine.scene().Destroy(anchor.gameObject());
        Step();
    }
}

// An animated pose far outside a joint's limits when the bodies go limp is brought back
// calmly, never flung away.
TEST_P(JointLimitTest, BodyFarOutsideTheLimitComesBackWithoutBlowingUp) {
    const LimitCase c = GetParam();
    Rigidbody& anchor = Anchor();
    GameObject& rod = Rod("Rod", kPivot);
    Rigidbody& rb = *rod.GetComponent<Rigidbody>();
    rb.useGravity = false;
    JoinWithLimit(rod, anchor, c);
    Step(2);
    for (const float turn : {150.0f, 179.0f, -120.0f}) {
        rod.transform().SetRotation(AngleAxis(turn, kForward));
        float fastest = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Step();
            fastest = std::max(fastest, glm::length(rb.velocity()));
        }
        // The snap back leaves it rattling, loosely held at its pivot.
        EXPECT_LT(fastest, 20.0f) << "turned " << turn;
        EXPECT_LT(glm::distance(rod.transform().position(), kPivot), 0.2f) << "turned " << turn;
        EXPECT_LT(std::abs(DropDegrees(rod)), c.limit + 5.0f) << "turned " << turn;
    }
}

TEST_F(JointWorld, ChainOfLinksHangsStraightDownFromItsAnchor) {
    Rigidbody* above = &Anchor();
    std::vector<GameObject*> links;
    for (int i = 0; i < 4; ++i) {
        GameObject& link = Rod("Link" + std::to_string(i), kPivot + Vec3(static_cast<float>(i), 0, 0));
        auto& joint = link.AddComponent<ConeTwistJoint>();
        joint.axis = kRight;
        joint.swingLimit1 = joint.swingLimit2 = 170.0f;
        joint.twistLimit = 30.0f;
        joint.connectedBody = above;
        above = link.GetComponent<Rigidbody>();
        above->drag = 1.0f;  // so the swing dies out
        above->angularDrag = 1.0f;
        links.push_back(&link);
    }
    Step(500);
    for (std::size_t i = 0; i < links.size(); ++i) {
        const Vec3 start = links[i]->transform().position();
        ASSERT_TRUE(std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(start.z));
        // Each link starts where the one above it ends: the chain holds together.
        const Vec3 expected = i == 0 ? kPivot : links[i - 1]->transform().TransformPoint({1, 0, 0});
        EXPECT_NEAR(glm::distance(start, expected), 0.0f, 0.05f) << "link " << i;
        EXPECT_NEAR(start.x, 0.0f, 0.15f) << "link " << i;
        EXPECT_NEAR(start.y, kPivot.y - static_cast<float>(i), 0.1f) << "link " << i;
    }
}

TEST_F(JointWorld, BodiesOfAJointDoNotPushEachOtherApart) {
    Rigidbody& anchor = Anchor();
    GameObject& rod = Rod("Rod", kPivot);
    Dynamic(Ball("Bump", kPivot + Vec3(0.5f, 0, 0), 0.2f)).useGravity = false;
    auto& hinge = rod.AddComponent<HingeJoint>();
    hinge.axis = kForward;
    hinge.lowerLimit = hinge.upperLimit = 0.0f;
    hinge.connectedBody = &anchor;
    rod.GetComponent<Rigidbody>()->useGravity = false;
    Step(50);
    // The anchor's sphere overlaps the rod's end; only the unjoined ball is pushed.
    EXPECT_NEAR(glm::distance(rod.transform().position(), kPivot), 0.0f, 0.02f);
}

TEST_F(JointWorld, RodFallsFreelyOnceTheBodyItHangsFromIsGone) {
    Rigidbody& anchor = Anchor();
    GameObject& rod = Rod("Rod", kPivot);
    rod.AddComponent<HingeJoint>().connectedBody = &anchor;
    Step(20);
    const float held = rod.transform().position().y;
    EXPECT_NEAR(held, kPivot.y, 0.02f);
    engine.scene().Destroy(anchor.gameObject());
    Step(25);
    // Half a second of free fall: about 1.2 m.
    EXPECT_LT(rod.transform().position().y, held - 1.0f);
}

TEST_F(JointWorld, JointRemovedOrDisabledLetsTheRodFall) {
    for (const bool destroy : {false, true}) {
        Rigidbody& anchor = Anchor();
        GameObject& rod = Rod(destroy ? "Destroyed" : "Disabled", kPivot);
        auto& hinge = rod.AddComponent<HingeJoint>();
        hinge.connectedBody = &anchor;
        Step(10);
        if (destroy) {
            engine.scene().Destroy(hinge);
        } else {
            hinge.SetEnabled(false);
        }
        Step(25);
        EXPECT_LT(rod.transform().position().y, kPivot.y - 1.0f) << rod.name();
        engine.scene().Destroy(rod);
        engine.scene().Destroy(anchor.gameObject());
        Step();
    }
}

TEST_F(JointWorld, RodWhoseColliderChangesStaysJoined) {
    Rigidbody& anchor = Anchor();
    GameObject& rod = Rod("Rod", kPivot);
    auto& hinge = rod.AddComponent<HingeJoint>();
    hinge.axis = kForward;
    hinge.lowerLimit = -30.0f;
    hinge.upperLimit = 30.0f;
    hinge.connectedBody = &anchor;
    Step(50);
    // A new shape rebuilds the body under the joint; the joint comes back with it.
    rod.GetComponent<CapsuleCollider>()->radius = 0.08f;
    Step(100);
    EXPECT_NEAR(glm::distance(rod.transform().position(), kPivot), 0.0f, 0.02f);
    EXPECT_NEAR(DropDegrees(rod), 30.0f, 3.0f);
}

}  // namespace
}  // namespace engine::test
