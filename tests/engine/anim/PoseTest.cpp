/*
 * Checks what ClipPlayer writes to the bones, read back from the transforms after whole frames. In
 * each frame the player advances its states, blends their tracks bone by bone and writes the
 * result before the late step, so components can add motion on top in LateUpdate. Bones and
 * channels without keys in a playing clip are left alone. The later tests cover when it must not
 * write or advance: at time scale 0, when disabled or inactive, and after a bone or the player
 * itself is destroyed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ClipRig.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using testing::Hold;
using testing::Ramp;
using testing::Yaw;

class Pose : public testing::ClipRig {};

TEST_F(Pose, PlayingStatesBlendByTheirNormalisedWeights) {
    player.AddClip(Hold("left", 0.0f, 0.0f));
    player.AddClip(Hold("right", 90.0f, 2.0f));
    player.AddClip(Hold("nod", 30.0f, 0.0f, "head"));
    player.Play("left");
    player.CrossFade("right", 0.5f);
    // Half of the 0.5 s fade gives both clips weight 0.5: yaw (0 + 90) / 2 = 45 and x (0 + 2) / 2
    // = 1.
    Run(1);
    EXPECT_NEAR(Yaw(spine), 45.0f, 1e-3f);
    EXPECT_NEAR(spine.localPosition().x, 1.0f, 1e-5f);

    // A clip fading in at a small weight owns the one bone that only it animates.
    player.CrossFade("nod", 1.0f);
    Run(1);
    // "nod" has weight 0.25 here, but weights are divided by their sum per bone, so the head gets
    // 0.25 / 0.25 of 30 degrees, not 7.5.
    EXPECT_NEAR(Yaw(head), 30.0f, 1e-3f);
    // "left" and "right" lose weight at the same pace, so their shares of the spine stay equal.
    EXPECT_NEAR(Yaw(spine), 45.0f, 1e-3f);
}

TEST_F(Pose, BonesThatNoPlayingClipAnimatesKeepTheirPose) {
    hips.SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
    head.SetLocalPosition({0.0f, 3.0f, 0.0f});
    player.AddClip(Ramp("ramp", 1.0f, WrapMode::Loop));  // moves the spine only
    player.Play("ramp");
    Run(2);
    EXPECT_NEAR(Yaw(hips), 20.0f, 1e-3f);
    EXPECT_EQ(head.localPosition(), Vec3(0.0f, 3.0f, 0.0f));
    EXPECT_NEAR(Yaw(spine), 0.0f, 1e-3f);  // a clip without rotation keys leaves rotation alone
    spine.SetLocalEulerAngles({0.0f, 60.0f, 0.0f});
    Run(1);
    // The turn made by hand outlives a frame of playing, so the player does not put back a
    // rotation it remembered.
    EXPECT_NEAR(Yaw(spine), 60.0f, 1e-3f);
}

TEST_F(Pose, RotationKeysSlerpBetweenFrames) {
    BoneTrack turn(
        "spine",
        {{0.0f, EulerToQuat({0, 0, 0})}, {1.0f, EulerToQuat({0, 80, 0})}, {2.0f, EulerToQuat({0, 100, 0})}});
    player.AddClip(
        std::make_shared<const Clip>("turn", 2.0f, WrapMode::ClampForever, std::vector<BoneTrack>{turn}));
    player.Play("turn");
    // Four frames of 20 degrees up to the key at 1 s, then four of 5 up to the key at 2 s; the
    // ninth frame holds the end.
    const float expected[] = {20.0f, 40.0f, 60.0f, 80.0f, 85.0f, 90.0f, 95.0f, 100.0f, 100.0f};
    for (float yaw : expected) {
        Run(1);
        EXPECT_NEAR(Yaw(spine), yaw, 1e-3f);
    }
}

// Reads the spine in the late step and bends it on top of the clip's pose, as procedural motion does.
class LateBend : public Component {
  public:
    explicit LateBend(Transform& bone) : bone_(bone) {}
    std::vector<float> seenPositions;
    void LateUpdate() override {
        // Read before the bend, one entry per frame, so the list shows what the player had written
        // by then.
        seenPositions.push_back(bone_.localPosition().x);
        // Turns the bone from its current rotation, so this stays at 10 degrees only while
        // something resets the rotation each frame.
        bone_.Rotate(kUp, 10.0f);
    }

  private:
    Transform& bone_;
};

TEST_F(Pose, TheLateStepSeesThisFramesPoseAndItsBendDoesNotAccumulate) {
    auto& bend = rig.AddComponent<LateBend>(spine);
    // The identity rotation key matters: with position keys alone the player would leave the
    // rotation as it is, and three frames of bending would add up to 30 degrees.
    BoneTrack track("spine", {{0.0f, kIdentity}}, {{0.0f, Vec3(0.0f)}, {1.0f, Vec3(1.0f, 0.0f, 0.0f)}});
    player.AddClip(std::make_shared<const Clip>("ramp", 1.0f, WrapMode::Loop, std::vector<BoneTrack>{track}));
    player.Play("ramp");
    Run(3);
    // Exact comparison works because quarters have exact float values.
    EXPECT_EQ(bend.seenPositions, (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_NEAR(Yaw(spine), 10.0f, 1e-3f);

    // Frozen clips are still written every frame, so the bend stays one bend.
    engine.SetTimeScale(0.0f);
    Run(3);
    EXPECT_EQ(bend.seenPositions.back(), 0.75f);
    EXPECT_NEAR(Yaw(spine), 10.0f, 1e-3f);
}

TEST_F(Pose, TimeScaleZeroFreezesTimesAndFades) {
    player.AddClip(Ramp("walk", 2.0f, WrapMode::Loop));
    player.AddClip(Ramp("roll", 1.0f, WrapMode::Once));
    player.Play("walk");
    player.CrossFade("roll", 1.0f);
    Run(1);
    engine.SetTimeScale(0.0f);
    // 2 s of real frames, enough to end both "roll" and its fade if either ran on unscaled time.
    Run(8);
    EXPECT_NEAR(State("walk").time, 0.25f, 1e-5f);
    EXPECT_NEAR(State("roll").weight, 0.25f, 1e-5f);
    EXPECT_TRUE(player.IsPlaying("roll"));

    engine.SetTimeScale(1.0f);
    Run(1);
    EXPECT_NEAR(State("roll").time, 0.5f, 1e-5f);
}

TEST_F(Pose, ADisabledPlayerWritesNothingAndResumesWhereItWas) {
    player.AddClip(Ramp("ramp", 1.0f, WrapMode::Loop));
    player.Play("ramp");
    Run(1);

    player.SetEnabled(false);  // as the ragdoll does
    // A pose the player would overwrite if it still wrote; x = 5 lies outside the clip's 0..1.
    spine.SetLocalPosition({5.0f, 0.0f, 0.0f});
    Run(2);
    EXPECT_EQ(spine.localPosition().x, 5.0f);
    EXPECT_NEAR(State("ramp").time, 0.25f, 1e-5f);

    player.SetEnabled(true);
    Run(1);
    // One frame on from the stored 0.25 s: the two disabled frames are not caught up.
    EXPECT_NEAR(spine.localPosition().x, 0.5f, 1e-5f);

    // Switching off the object must silence the player just as disabling the component does.
    rig.SetActive(false);
    spine.SetLocalPosition({5.0f, 0.0f, 0.0f});
    Run(1);
    EXPECT_EQ(spine.localPosition().x, 5.0f);
}

TEST_F(Pose, MissingAndDestroyedBonesAreSkipped) {
    BoneTrack tail("tail", {{0.0f, EulerToQuat({0, 30, 0})}});
    BoneTrack nod("head", {{0.0f, EulerToQuat({0, 30, 0})}});
    player.AddClip(
        std::make_shared<const Clip>("wag", 1.0f, WrapMode::Loop, std::vector<BoneTrack>{tail, nod}));
    Log::Capture log;
    player.Play("wag");
    Run(2);
    // Two frames but one message, and the missing "tail" does not keep the head's track from being
    // applied.
    EXPECT_EQ(log.Count("clip 'wag' animates 'tail', which is not below it"), 1);
    EXPECT_NEAR(Yaw(head), 30.0f, 1e-3f);

    engine.scene().Destroy(head.gameObject());
    Run(2);  // the cached bone is gone; nothing is written to it
    EXPECT_TRUE(player.IsPlaying("wag"));
}

TEST_F(Pose, ADestroyedPlayerLeavesTheSystem) {
    player.AddClip(Ramp("ramp", 1.0f, WrapMode::Loop));
    player.Play("ramp");
    Run(1);
    engine.scene().Destroy(rig);
    // These frames would reach a destroyed player if the system still held on to it.
    Run(2);
    EXPECT_EQ(engine.scene().Find("rig"), nullptr);
}

}  // namespace
}  // namespace engine
