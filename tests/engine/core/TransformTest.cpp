/*
 * Checks how Transform relates local and world poses: conversion through a parent, reparenting,
 * turning, child lookup, and world values that follow changes higher up the chain. The first tests
 * compare with numbers worked out by hand, within a tolerance. WorldPoseCacheTest instead
 * recomputes the world pose recursively from local values and asks for exact equality. The
 * expected values show the axes in use: right is +x, up is +y, forward is +z, and a positive turn
 * about up carries forward to right.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "ExpectNear.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

using testing::ExpectNear;

class TransformTest : public ::testing::Test {
protected:
    Engine engine;
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine.scene().CreateObject(name, parent).transform();
    }
};

TEST_F(TransformTest, PointsThroughARotatedAndScaledParent) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& child = Make("child", &parent);
    child.SetLocalPosition({0, 0, 1});

    // Local forward of the parent is world right; scale doubles the offset.
    ExpectNear(child.position(), {12, 0, 0});
    // Scaling gives (2, 2, 0), the quarter turn about up carries +x to -z for (0, 2, -2), and
    // adding the parent's position gives (10, 2, -2).
    ExpectNear(parent.TransformPoint({1, 1, 0}), {10, 2, -2});
    ExpectNear(parent.InverseTransformPoint({10, 2, -2}), {1, 1, 0});
    // A direction is only rotated, while a vector is scaled as well, hence the factor 2 on the
    // next line. Neither takes in the parent's position.
    ExpectNear(parent.TransformDirection(kForward), kRight);
    ExpectNear(parent.TransformVector(kForward), 2.0f * kRight);

    child.SetPosition({10, 4, 0});
    // The world offset from the parent is (0, 4, 0). The turn about up leaves it alone and the
    // parent's scale of 2 halves it.
    ExpectNear(child.localPosition(), {0, 2, 0});
    // This sets the world rotation, so the child faces world forward although its parent is turned
    // by 90 degrees.
    child.SetRotation(Quat(kIdentity));
    ExpectNear(child.forward(), kForward);
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseUnlessAsked) {
    Transform& parent = Make("parent");
    parent.SetPosition({0, 5, 0});
    parent.SetEulerAngles({0, 180, 0});
    Transform& child = Make("child");
    child.SetPosition({1, 1, 1});

    child.SetParent(&parent);
    ExpectNear(child.position(), {1, 1, 1});
    ExpectNear(child.forward(), kForward);
    // The offset from the parent is (1, -4, 1), and undoing the half turn about up negates x and
    // z.
    ExpectNear(child.localPosition(), {-1, -4, -1});

    // With false the local values are kept, and without a parent they become the world pose, so
    // the child jumps to (-1, -4, -1).
    child.SetParent(nullptr, false);
    ExpectNear(child.position(), {-1, -4, -1});
}

TEST_F(TransformTest, RotateAroundAPointMovesAndTurns) {
    Transform& t = Make("t");
    t.SetPosition({2, 0, 0});
    t.RotateAround({1, 0, 0}, kUp, 90.0f);
    // The offset from the pivot, (1, 0, 0), turns to (0, 0, -1); adding the pivot back gives (1,
    // 0, -1).
    ExpectNear(t.position(), {1, 0, -1});
    ExpectNear(t.forward(), kRight);
}

TEST_F(TransformTest, LookAtFacesTheTargetWithUpKept) {
    Transform& t = Make("t");
    t.SetPosition({0, 0, 0});
    t.LookAt(Vec3{0, 0, -5});
    ExpectNear(t.forward(), -kForward);
    ExpectNear(t.up(), kUp);
    t.LookAt(Vec3{3, 4, 0});
    // The target is 5 units away, so (3, 4, 0) normalizes to (0.6, 0.8, 0).
    ExpectNear(t.forward(), {0.6f, 0.8f, 0.0f});
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    Transform& t = Make("t");
    t.SetEulerAngles({0, 90, 0});
    // Self is the default space: after the quarter turn the transform's own forward is world
    // right, so it moves along +x.
    t.Translate({0, 0, 1});
    ExpectNear(t.position(), {1, 0, 0});
    t.Translate({0, 0, 1}, Space::World);
    ExpectNear(t.position(), {1, 0, 1});

    t.SetEulerAngles({0, 0, 90});
    ExpectNear(t.up(), -kRight);
    t.Rotate({0, 90, 0}, Space::World);  // about world up: its up swings round to forward
    ExpectNear(t.up(), kForward);
    t.SetEulerAngles({0, 0, 90});
    t.Rotate({0, 90, 0}, Space::Self);  // about its own up, which stays put
    ExpectNear(t.up(), -kRight);
    ExpectNear(t.forward(), kUp);
}

TEST_F(TransformTest, FindsChildrenAndListsDescendantsInHierarchyOrder) {
    Transform& root = Make("root");
    Transform& a = Make("a", &root);
    Transform& a1 = Make("a1", &a);
    Transform& b = Make("b", &root);
    Transform& b1 = Make("b1", &b);

    EXPECT_EQ(root.Find("a"), &a);
    EXPECT_EQ(root.Find("b/b1"), &b1);
    // Find looks among direct children, or follows a path one name at a time, so a bare grandchild
    // name fails. FindDeep searches further down.
    EXPECT_EQ(root.Find("b1"), nullptr);
    EXPECT_EQ(root.FindDeep("b1"), &b1);
    // The list starts with the transform itself and goes depth first, so a1 comes before b.
    EXPECT_EQ(root.Descendants(), (std::vector<Transform*>{&root, &a, &a1, &b, &b1}));
    EXPECT_TRUE(b1.IsChildOf(root));
    EXPECT_EQ(&b1.root(), &root);

    // A parent cannot become its own descendant's child.
    root.SetParent(&b1);
    EXPECT_EQ(root.parent(), nullptr);
}

// The world pose a transform hands out after its world was read once (and so kept) must equal
// the one walked up the chain afresh, bit for bit: replays compare exact floats.
class WorldPoseCacheTest : public TransformTest {
protected:
    struct Chain {
        Transform* grand;
        Transform* parent;
        Transform* child;
    };
    // Every level has its own offset and rotation, and the scales differ, so a level that is
    // skipped or out of date shows up in the child's world pose.
    Chain MakeChain() {
        Transform& grand = Make("grand");
        grand.SetLocalPosition({1, 2, 3});
        grand.SetLocalEulerAngles({10, 20, 30});
        grand.SetLocalScale({2, 2, 2});
        Transform& parent = Make("parent", &grand);
        parent.SetLocalPosition({0, 1, -2});
        parent.SetLocalEulerAngles({0, 45, 0});
        parent.SetLocalScale({1, 3, 1});
        Transform& child = Make("child", &parent);
        child.SetLocalPosition({0.5f, 0, 1});
        child.SetLocalEulerAngles({5, 0, -15});
        return {&grand, &parent, &child};
    }
    // Reads the world values and drops them, so that whatever the transform keeps is filled in
    // before a test changes something. Without this step a stale value could go unnoticed.
    void ReadWorld(const Transform& t) { (void)t.position(), (void)t.rotation(), (void)t.lossyScale(), (void)t.worldToLocalMatrix(); }
    // The world pose worked out afresh from the local values up the chain, nothing kept.
    static Mat4 WalkedMatrix(const Transform& t) {
        // Scale applies first, then rotation, then translation. Exact equality depends on doing
        // the same float operations in the same order as Transform, so even a harmless-looking
        // regrouping here can break the comparisons.
        const Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                           glm::scale(Mat4(1.0f), t.localScale());
        return t.parent() ? WalkedMatrix(*t.parent()) * local : local;
    }
    static Quat WalkedRotation(const Transform& t) {
        // Normalizes at each level below the top, while a transform without a parent returns its
        // local rotation untouched. Both details matter for exact equality.
        return t.parent() ? glm::normalize(WalkedRotation(*t.parent()) * t.localRotation()) : t.localRotation();
    }
    static Vec3 WalkedScale(const Transform& t) {
        // Multiplies the scales component by component and leaves rotation out, so this is not the
        // scale one would extract from the world matrix.
        return t.parent() ? WalkedScale(*t.parent()) * t.localScale() : t.localScale();
    }
    static void ExpectSameWorld(const Transform& cached, const char* what) {
        const Mat4 matrix = WalkedMatrix(cached);
        EXPECT_EQ(cached.localToWorldMatrix(), matrix) << what;
        EXPECT_EQ(cached.worldToLocalMatrix(), glm::inverse(matrix)) << what;
        // Worked out from the parent's matrix and the local position, not read from the child's
        // own matrix, because the two routes may round differently.
        const Vec3 position = cached.parent() ? Vec3(WalkedMatrix(*cached.parent()) * Vec4(cached.localPosition(), 1))
                                              : cached.localPosition();
        EXPECT_EQ(cached.position(), position) << what;
        EXPECT_EQ(cached.rotation(), WalkedRotation(cached)) << what;
        EXPECT_EQ(cached.lossyScale(), WalkedScale(cached)) << what;
        const Vec4 point{1, 2, 3, 1};
        EXPECT_EQ(cached.InverseTransformPoint(Vec3(point)), Vec3(glm::inverse(matrix) * point)) << what;
    }
};

TEST_F(WorldPoseCacheTest, AChildFollowsEveryKindOfChangeAboveIt) {
    struct Case {
        const char* what;
        // A plain function pointer accepts only lambdas that capture nothing, so each change gets
        // the chain through its parameter.
        void (*change)(Chain&);
    };
    const Case cases[] = {
        {"grandparent local position", [](Chain& c) { c.grand->SetLocalPosition({4, 0, 0}); }},
        {"grandparent world position", [](Chain& c) { c.grand->SetPosition({0, -3, 7}); }},
        {"grandparent rotation", [](Chain& c) { c.grand->SetRotation(EulerToQuat({0, 90, 0})); }},
        {"grandparent euler angles", [](Chain& c) { c.grand->SetLocalEulerAngles({0, 0, 60}); }},
        {"grandparent scale", [](Chain& c) { c.grand->SetLocalScale({0.5f, 4, 1}); }},
        {"grandparent translate", [](Chain& c) { c.grand->Translate({1, 0, 0}); }},
        {"grandparent rotate", [](Chain& c) { c.grand->Rotate(kUp, 30.0f, Space::World); }},
        {"grandparent rotate around", [](Chain& c) { c.grand->RotateAround({0, 0, 0}, kRight, 45.0f); }},
        {"grandparent look at", [](Chain& c) { c.grand->LookAt(Vec3{9, 9, 9}); }},
        {"parent scale", [](Chain& c) { c.parent->SetLocalScale({2, 1, 0.25f}); }},
        {"parent position and rotation", [](Chain& c) { c.parent->SetPositionAndRotation({1, 1, 1}, EulerToQuat({30, 0, 0})); }},
        {"child itself", [](Chain& c) { c.child->SetLocalPosition({0, 0, 9}); }},
    };
    for (const Case& test : cases) {
        Chain chain = MakeChain();
        ReadWorld(*chain.child);
        test.change(chain);
        ExpectSameWorld(*chain.child, test.what);
    }
}

TEST_F(WorldPoseCacheTest, ReparentingAnywhereInTheChainMovesTheChild) {
    struct Case {
        const char* what;
        void (*change)(Chain&, Transform& other);
    };
    const Case cases[] = {
        {"child to another parent, local kept", [](Chain& c, Transform& o) { c.child->SetParent(&o, false); }},
        {"child to another parent, world kept", [](Chain& c, Transform& o) { c.child->SetParent(&o); }},
        {"child to the top, local kept", [](Chain& c, Transform&) { c.child->SetParent(nullptr, false); }},
        {"parent under another root", [](Chain& c, Transform& o) { c.parent->SetParent(&o, false); }},
        {"grandparent put under another", [](Chain& c, Transform& o) { c.grand->SetParent(&o, false); }},
    };
    for (const Case& test : cases) {
        Chain chain = MakeChain();
        Transform& other = Make("other");
        other.SetPosition({-5, 0, 5});
        other.SetEulerAngles({0, -90, 0});
        other.SetLocalScale({3, 3, 3});
        ReadWorld(*chain.child);
        // The new ancestor is read as well, so it too may hold kept values when the chain is
        // attached to it.
        ReadWorld(other);
        test.change(chain, other);
        ExpectSameWorld(*chain.child, test.what);
        // Moving the new ancestor afterwards reaches the child too.
        other.SetLocalPosition({0, 8, 0});
        // In the case that moves the child to the top, other is not an ancestor, and the same
        // check shows that the child stays where it was.
        ExpectSameWorld(*chain.child, test.what);
    }
}

TEST_F(WorldPoseCacheTest, ChangesAndReadsInterleavedAtEveryLevel) {
    Chain chain = MakeChain();
    Transform* levels[] = {chain.grand, chain.parent, chain.child};
    // Change one level, read another, in every pairing, so stale and fresh parts of the chain mix.
    for (Transform* changed : levels) {
        for (Transform* read : levels) {
            // The scale changes before the read and the rotation after it, so each pairing checks
            // a change made on top of a partly refreshed chain.
            changed->SetLocalScale(changed->localScale() * 1.5f);
            ReadWorld(*read);
            changed->Rotate(kUp, 20.0f);
            ExpectSameWorld(*chain.child, changed->gameObject().name().c_str());
        }
    }
    const float grown = 1.5f * 1.5f * 1.5f;  // each level scaled three times
    // The starting scales multiply to (2, 6, 2). Each level grows by 1.5 cubed, so all three
    // together give 1.5 to the ninth, about 38.44, and the y scale ends near 230.7.
    ExpectNear(chain.child->lossyScale(), Vec3{2, 6, 2} * (grown * grown * grown), 1e-3f);
}

}  // namespace
}  // namespace engine
