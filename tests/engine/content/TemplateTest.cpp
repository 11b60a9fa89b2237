/*
 * Checks that a template is read once and then stamped out as separate objects. Resources hands
 * out one shared pointer per name, and Scene::Instantiate turns it into live copies whose
 * references stay within their own tree. A missing template gives null and a log entry.
 */
#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

using Templates = ContentTest;

TEST_F(Templates, LoadReadsOnceAndInstancesAreIndependentCopies) {
    const Template* dust = resources.Load("FX_Dust");
    ASSERT_NE(dust, nullptr);
    EXPECT_EQ(resources.Load("FX_Dust"), dust);

    Scene& scene = engine.scene();
    GameObject& first = scene.Instantiate(*dust, {10, 0, 0}, kIdentity);
    GameObject& second = scene.Instantiate(*dust, {-10, 0, 0}, EulerToQuat({0, 90, 0}));
    ASSERT_NE(&first, &second);
    EXPECT_EQ(first.name(), "FX_Dust");

    Mover& firstMover = *first.GetComponent<Mover>();
    Mover& secondMover = *second.GetComponent<Mover>();
    // Each copy's reference points at its own child, and was bound before Awake.
    EXPECT_EQ(firstMover.target, &first.transform().Find("Puff")->gameObject());
    EXPECT_EQ(secondMover.target, &second.transform().Find("Puff")->gameObject());
    EXPECT_EQ(secondMover.targetAtAwake, "Puff");
    // Puff sits straight above its parent, on the axis of the 90 degree yaw, so the turn leaves it
    // at (-10, 1, 0).
    EXPECT_NEAR(glm::distance(second.transform().Find("Puff")->position(), Vec3(-10, 1, 0)), 0.0f, 1e-4f);

    firstMover.speed = 99.0f;
    scene.Destroy(first);
    // Destruction is carried out at the end of a frame, so one has to run before the survivor is
    // examined.
    engine.Frame(0.02);
    EXPECT_FLOAT_EQ(secondMover.speed, 1.5f);
    EXPECT_NE(secondMover.target, nullptr);
    // A fresh copy still starts at 1.5, so the 99 written to the first copy did not reach the
    // template.
    EXPECT_FLOAT_EQ(scene.Instantiate(*dust, {}, kIdentity).GetComponent<Mover>()->speed, 1.5f);
}

TEST_F(Templates, AMissingTemplateIsNullAndLogged) {
    // The capture has to exist before the load to receive its messages.
    Log::Capture log;
    EXPECT_EQ(resources.Load("FX_Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("Resources.Load('FX_Nothing'):"));
    EXPECT_TRUE(log.Contains("resources/FX_Nothing.json: no such file"));
}

}  // namespace
}  // namespace engine::testing
