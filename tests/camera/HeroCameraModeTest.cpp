// Choosing the mode by key, the climb event forcing third person, and what the camera finds at start.
#include <string>
#include <vector>

#include "CameraWorld.h"
#include "engine/core/Log.h"

namespace kurokumo::test {
namespace {

using engine::KeyCode;
using engine::Vec3;
using State = HeroCamera::CameraState;

using HeroCameraStart = CameraWorld;

// Checks how HeroCamera picks its mode and what it looks up when it starts. Number keys are read
// while a frame runs, whereas a phase raised on doClimbDel changes the mode at once, before the
// next frame. A climb phase puts third person on top of the mode last chosen by key, and "None"
// brings that mode back. Objects are changed before the first frame, since the start-up lookups
// run against whatever the scene holds then.
TEST_F(HeroCameraStart, PreparesTheCameraObject) {
    Build();
    Run();
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.01f);
    EXPECT_FALSE(blur->enabled());
    EXPECT_EQ(heroCamera->camState, State::ThirdPerson);
    // Third person at the start distance behind the hero.
    EXPECT_NEAR(DistanceFrom(2.0f / 1.2f), 3.0f, kTolerance);
}

// Orbit is chosen first so that third person can only come from the event. No frame runs between
// Raise and the check, so the handler itself has to set the mode.
TEST_F(HeroCameraStart, SubscribesToTheClimbEvent) {
    Build();
    TapAndRun(KeyCode::Alpha2);
    climb->doClimbDel.Raise("Edge");
    EXPECT_EQ(heroCamera->camState, State::ThirdPerson);
}

// The fixture already has a "head" under the hero; this adds another one two levels down. The
// search must not stop at the first match, or the camera would sit at the fixture's head instead.
TEST_F(HeroCameraStart, AnchorsFirstPersonAtTheLastHeadInHierarchyOrder) {
    engine::GameObject& root = engine.scene().CreateObject("root", &hero->transform());
    engine::GameObject& deepHead = engine.scene().CreateObject("head", &root.transform());
    deepHead.transform().SetLocalPosition({0.4f, 1.2f, 0});
    Build();
    Run();
    TapAndRun(KeyCode::Alpha1);
    TapAndRun(KeyCode::Alpha1);  // the offset uses last frame's axes; now they are settled
    // First person sits 0.15 m along the hero's forward and 0.5 m above the head. He is not turned
    // here, so forward is +z.
    const Vec3 expected = deepHead.transform().position() + Vec3(0, 0, 0.15f) + Vec3(0, 0.5f, 0);
    EXPECT_NEAR(glm::distance(cam().position(), expected), 0.0f, kTolerance);
}

// The fixture's "head" is still in the hierarchy, so a search by name would find it. The camera
// must end up at the assigned bone, 0.3 m further forward, which shows the search does not
// overwrite a set field.
TEST_F(HeroCameraStart, KeepsAHeadBoneTheSceneSet) {
    engine::GameObject& bone = engine.scene().CreateObject("Bip01 Head", &hero->transform());
    bone.transform().SetLocalPosition({0, 1.0f, 0.3f});
    Build().headBone = bone.transform();
    Run();
    TapAndRun(KeyCode::Alpha1);
    TapAndRun(KeyCode::Alpha1);
    const Vec3 expected = bone.transform().position() + Vec3(0, 0.5f, 0.15f);
    EXPECT_NEAR(glm::distance(cam().position(), expected), 0.0f, kTolerance);
}

// Three frames run but the message is counted once, so it must not repeat per frame. The camera is
// compared exactly, because nothing may have moved it.
TEST_F(HeroCameraStart, WithoutACameraObjectSaysSoAndLeavesTheSceneRunning) {
    engine::Log::Capture log;
    Build().cam = nullptr;
    Run(3);
    EXPECT_EQ(log.Count("HeroCamera on '_Ninja' has no camera object (cam) to move"), 1);
    EXPECT_EQ(cam().position(), Vec3(0, 2, -5));
}

// Renaming the fixture's head leaves the name search without a match. First person then has no
// anchor point: the position must stay exactly as it was, while the yaw still follows the hero's
// 90 degree turn.
TEST_F(HeroCameraStart, WithoutAHeadSaysSoAndFirstPersonOnlyTurns) {
    head->SetName("neck");
    engine::Log::Capture log;
    Build();
    Run();
    EXPECT_TRUE(log.Contains("has no head bone and no child named \"head\""));
    const Vec3 before = cam().position();
    hero->transform().SetEulerAngles({0, 90, 0});
    TapAndRun(KeyCode::Alpha1);
    EXPECT_EQ(cam().position(), before);
    EXPECT_NEAR(CameraYaw(), 90.0f, kTolerance);
}

// The component goes on an object with neither HeroMotor nor HeroClimb. Shift is held so that a
// sprint would show up as blur; without a motor none may start, while the trailing distance still
// settles at 3 m.
TEST_F(HeroCameraStart, OnAnObjectWithoutTheHeroPartsSaysSoAndStillTrails) {
    engine::Log::Capture log;
    engine::GameObject& bare = engine.scene().CreateObject("Bare");
    bare.AddComponent<HeroCamera>().cam = cam();
    input.Hold(KeyCode::LeftShift);
    Run(5);
    EXPECT_TRUE(log.Contains("HeroCamera on 'Bare' finds no HeroMotor on the same object"));
    EXPECT_TRUE(log.Contains("HeroCamera on 'Bare' finds no HeroClimb on the same object"));
    EXPECT_NEAR(DistanceFrom(2.0f / 1.2f), 3.0f, kTolerance);
    EXPECT_FALSE(blur->enabled());
}

using HeroCameraKeys = CameraWorld;

struct KeyCase {
    KeyCode key;
    State state;
    float fieldOfView;  // degrees
};

// The cases share one camera and their order matters: the first raises the field of view from
// third person's value to 80, so the orbit key has to bring it back down to 70.
TEST_F(HeroCameraKeys, EachNumberKeyChoosesItsModeAndFieldOfView) {
    const std::vector<KeyCase> cases{
        {KeyCode::Alpha1, State::FirstPerson, 80.0f},
        {KeyCode::Alpha2, State::Orbit, 70.0f},
        {KeyCode::Alpha3, State::ThirdPerson, 70.0f},
    };
    Build();
    Run();
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        TapAndRun(c.key);
        EXPECT_EQ(heroCamera->camState, c.state);
        EXPECT_FLOAT_EQ(camera->fieldOfView, c.fieldOfView);
    }
}

TEST_F(HeroCameraKeys, TheChosenModeMovesTheCameraInTheSameFrame) {
    Build();
    Run();
    TapAndRun(KeyCode::Alpha1);
    // From third person straight to the head: the previous frame's forward was +z.
    const Vec3 expected = head->transform().position() + Vec3(0, 0.5f, 0.15f);
    EXPECT_NEAR(glm::distance(cam().position(), expected), 0.0f, kTolerance);
}

// Rotation and position follow the turn at different times. After turning to face +x, the yaw is
// 90 at once, but the offset is (0, 0.5, 0.15) for one more frame and only then (0.15, 0.5, 0).
TEST_F(HeroCameraKeys, FirstPersonTurnsWithTheHeroAndItsOffsetLagsAFrame) {
    Build();
    Run();
    TapAndRun(KeyCode::Alpha1);
    // Taken before the turn and reused after it, which works because the head lies on the hero's
    // vertical turning axis and does not move when he rotates.
    const Vec3 headPoint = head->transform().position();
    hero->transform().SetEulerAngles({0, 90, 0});
    Run();
    EXPECT_NEAR(CameraYaw(), 90.0f, kTolerance);
    // This frame's offset still along the old forward (+z), the next one along the new (+x).
    EXPECT_NEAR(glm::distance(cam().position(), headPoint + Vec3(0, 0.5f, 0.15f)), 0.0f, kTolerance);
    Run();
    EXPECT_NEAR(glm::distance(cam().position(), headPoint + Vec3(0.15f, 0.5f, 0)), 0.0f, kTolerance);
}

using HeroCameraClimb = CameraWorld;

struct ClimbCase {
    KeyCode chosen;
    std::string phase;
    State duringClimb;
    State afterClimb;
};

// The phase names are not a closed list: "SomethingNew" forces third person just like "Edge" does.
// In the third case the chosen mode is already third person, so neither the climb nor its end may
// change anything.
TEST_F(HeroCameraClimb, AClimbForcesThirdPersonAndItsEndRestoresTheChosenMode) {
    const std::vector<ClimbCase> cases{
        {KeyCode::Alpha1, "Edge", State::ThirdPerson, State::FirstPerson},
        {KeyCode::Alpha2, "WallJump", State::ThirdPerson, State::Orbit},
        {KeyCode::Alpha3, "Catch", State::ThirdPerson, State::ThirdPerson},
        {KeyCode::Alpha2, "SomethingNew", State::ThirdPerson, State::Orbit},
    };
    Build();
    Run();
    for (const ClimbCase& c : cases) {
        SCOPED_TRACE(c.phase);
        TapAndRun(c.chosen);
        climb->doClimbDel.Raise(c.phase);
        EXPECT_EQ(heroCamera->camState, c.duringClimb);
        // A whole frame passes in mid-climb to show that the per-frame key handling does not put
        // the chosen mode back early.
        Run();
        EXPECT_EQ(heroCamera->camState, c.duringClimb);
        climb->doClimbDel.Raise("None");
        EXPECT_EQ(heroCamera->camState, c.afterClimb);
    }
}

// Pressing the third person key would set 70 degrees. The climb event switches only the mode, so
// the 80 from first person has to survive it.
TEST_F(HeroCameraClimb, LeavesTheFieldOfViewAlone) {
    Build();
    Run();
    TapAndRun(KeyCode::Alpha1);
    climb->doClimbDel.Raise("Edge");
    Run();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
}

// A key pressed in mid-climb does two things: it takes effect immediately, and it becomes the mode
// to restore. The next phase, "Prepare", forces third person again, and "None" then returns to
// first person rather than to the mode from before the climb.
TEST_F(HeroCameraClimb, AKeyDuringAClimbWinsAtOnceAndIsRestoredWhenItEnds) {
    Build();
    Run();
    climb->doClimbDel.Raise("WallJump");
    TapAndRun(KeyCode::Alpha1);
    EXPECT_EQ(heroCamera->camState, State::FirstPerson);
    climb->doClimbDel.Raise("Prepare");
    EXPECT_EQ(heroCamera->camState, State::ThirdPerson);
    climb->doClimbDel.Raise("None");
    EXPECT_EQ(heroCamera->camState, State::FirstPerson);
}

// Orbit is written straight into the field, so no key choice has been remembered. "None" restores
// the remembered mode, which starts as third person, and so replaces Orbit even though no climb
// came before it.
TEST_F(HeroCameraClimb, EndingAClimbWithNoKeyEverPressedGivesThirdPerson) {
    Build().camState = State::Orbit;
    Run();
    climb->doClimbDel.Raise("None");
    EXPECT_EQ(heroCamera->camState, State::ThirdPerson);
}

}  // namespace
}  // namespace kurokumo::test
