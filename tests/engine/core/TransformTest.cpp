#include <gtest/gtest.h>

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
    ExpectNear(parent.TransformPoint({1, 1, 0}), {10, 2, -2});
    ExpectNear(parent.InverseTransformPoint({10, 2, -2}), {1, 1, 0});
    ExpectNear(parent.TransformDirection(kForward), kRight);
    ExpectNear(parent.TransformVector(kForward), 2.0f * kRight);

    child.SetPosition({10, 4, 0});
    ExpectNear(child.localPosition(), {0, 2, 0});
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
    ExpectNear(child.localPosition(), {-1, -4, -1});

    child.SetParent(nullptr, false);
    ExpectNear(child.position(), {-1, -4, -1});
}

TEST_F(TransformTest, RotateAroundAPointMovesAndTurns) {
    Transform& t = Make("t");
    t.SetPosition({2, 0, 0});
    t.RotateAround({1, 0, 0}, kUp, 90.0f);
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
    ExpectNear(t.forward(), {0.6f, 0.8f, 0.0f});
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
    Transform& t = Make("t");
    t.SetEulerAngles({0, 90, 0});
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
    EXPECT_EQ(root.Find("b1"), nullptr);
    EXPECT_EQ(root.FindDeep("b1"), &b1);
    EXPECT_EQ(root.Descendants(), (std::vector<Transform*>{&root, &a, &a1, &b, &b1}));
    EXPECT_TRUE(b1.IsChildOf(root));
    EXPECT_EQ(&b1.root(), &root);

    // A parent cannot become its own descendant's child.
    root.SetParent(&b1);
    EXPECT_EQ(root.parent(), nullptr);
}

}  // namespace
}  // namespace engine
