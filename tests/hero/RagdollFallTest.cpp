// A ragdoll falls, comes to rest on the floor and stands up from the side it lies on; E ends it
// at once; while it lasts the hero can neither move nor climb.
#include <algorithm>
#include <ostream>

#include "RagdollWorld.h"
#include "engine/anim/ClipPlayer.h"

namespace kurokumo::test {
namespace {

constexpr float kSink = 0.03f;         // m a resting bone may press into the floor
constexpr float kThinnestBone = 0.1f;  // m across

class RagdollFallTest : public RagdollWorld {
  protected:
    void SetUp() override { ASSERT_TRUE(RunUntil([&] { return anim->mainState == MainState::Normal; }, 200)); }

    void Drop(float height) {
        PlaceHero({0, height, 0});
        events.clear();
        ASSERT_TRUE(RunUntil([&] { return physic->isRagdoll; }, 150)) << "no ragdoll from " << height << " m";
    }
    void PressE() {
        PlayTimeline(engine, Timeline(R"({ "frame": 1, "keys": { "E": "tap" } })"));
        Run(1);
    }
    long FrameOf(const std::string& text) const {
        const auto found = std::find_if(events.begin(), events.end(), [&](const PhysEvent& e) { return e.text == text; });
        return found == events.end() ? -1 : found->frame;
    }
};

TEST_F(RagdollFallTest, FallsRestsOnTheFloorAndStandsUpWithNothingLost) {
    Drop(12.0f);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Roll_Impact", "Start"}));
    float deepest = INFINITY;  // m, the lowest any bone reached
    float atRest = INFINITY;   // m, the lowest bone in the last frame of the ragdoll
    const bool ended = RunUntil(
        [&] {
            EXPECT_TRUE(BonesFinite());
            if (physic->isRagdoll) {
                atRest = LowestBone();
                deepest = std::min(deepest, atRest);
                // The hero's own transform rides on the body, out of the animation's hands.
                EXPECT_NEAR(glm::distance(hero->transform().position(), Root().position()), 0.0f, 1e-3f);
                EXPECT_FALSE(motor->canMove);
                EXPECT_FALSE(climb->canClimb);
                EXPECT_FALSE(anim->useProceduralMotions);
                EXPECT_FALSE(hero->GetComponent<engine::ClipPlayer>()->enabled());
            }
            return Saw("End");
        },
        600);
    ASSERT_TRUE(ended) << "never stood up";
    // The thinnest bone is 10 cm across: the landing presses into the floor less than that, and
    // the body rests on it.
    EXPECT_GT(deepest, -kThinnestBone);
    EXPECT_GT(atRest, -kSink);
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_TRUE(texts[2] == "Front" || texts[2] == "Back") << texts[2];
    EXPECT_EQ(texts[3], "End");
    // The stand-up motion has its time before the end.
    EXPECT_EQ(events[3].frame - events[2].frame, 35);
    Run(1);
    EXPECT_EQ(anim->mainState, MainState::Normal);
    EXPECT_EQ(motor->moveState, MoveState::Normal);
    EXPECT_TRUE(motor->canMove);
    EXPECT_TRUE(climb->canClimb);
    EXPECT_TRUE(anim->useProceduralMotions);
    EXPECT_TRUE(BonesFollowTheAnimation());
    for (engine::GameObject* bone : bones) {
        EXPECT_LT(glm::distance(bone->transform().position(), hero->transform().position()), 2.0f) << bone->name();
    }
}

TEST_F(RagdollFallTest, StaysUnhurtableForASecondAfterTheStandUpBegins) {
    Drop(12.0f);
    EXPECT_FALSE(physic->isAlive);
    ASSERT_TRUE(RunUntil([&] { return !physic->isRagdoll; }, 600));
    const long standUp = engine.time().frameCount;
    Run(48);
    EXPECT_FALSE(physic->isRagdoll);
    EXPECT_FALSE(physic->isAlive);
    Run(4);
    EXPECT_TRUE(physic->isAlive);
    EXPECT_GE(engine.time().frameCount - standUp, 50);
}

TEST_F(RagdollFallTest, EEndsTheRagdollAtOnceMidFall) {
    PlaceHero({0, 30, 0});
    Run(1);
    physic->start = true;
    Run(3);
    ASSERT_TRUE(physic->isRagdoll);
    events.clear();
    PressE();
    EXPECT_EQ(Texts(), std::vector<std::string>{"End"});
    EXPECT_FALSE(physic->isRagdoll);
    EXPECT_TRUE(motor->canMove);
    EXPECT_TRUE(climb->canClimb);
    Run(1);
    EXPECT_EQ(anim->mainState, MainState::Falling);
    EXPECT_TRUE(BonesFollowTheAnimation());
    // He falls on as himself, with gravity.
    const float y = hero->transform().position().y;
    Run(10);
    EXPECT_LT(hero->transform().position().y, y - 0.1f);
}

TEST_F(RagdollFallTest, BodyRestingWithoutGroundWaitsForE) {
    motor->groundLayers = 0;
    Drop(12.0f);
    Run(400);
    EXPECT_TRUE(physic->isRagdoll);
    EXPECT_FALSE(Saw("Front") || Saw("Back"));
    events.clear();
    PressE();
    EXPECT_EQ(Texts(), std::vector<std::string>{"End"});
    EXPECT_FALSE(physic->isRagdoll);
}

// A ragdoll begun while he stands up from the last one is left alone by that stand-up's end and
// by its wake-up.
TEST_F(RagdollFallTest, NewRagdollDuringAStandUpIsNotEndedByTheOldOne) {
    Drop(12.0f);
    ASSERT_TRUE(RunUntil([&] { return !physic->isRagdoll; }, 600));
    Run(10);
    PlaceHero({0, 30, 0});
    physic->start = true;
    Run(1);
    ASSERT_TRUE(physic->isRagdoll);
    events.clear();
    Run(60);  // past the old stand-up's end and its wake-up, still high in the air
    EXPECT_TRUE(events.empty()) << ::testing::PrintToString(Texts());
    EXPECT_TRUE(physic->isRagdoll);
    EXPECT_FALSE(physic->isAlive);
    EXPECT_FALSE(motor->canMove);
    // And it ends as any other: his body his own again.
    ASSERT_TRUE(RunUntil([&] { return Saw("End"); }, 600));
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(motor->canMove);
}

struct LyingCase {
    const char* pose;
    engine::Vec3 turn;  // Euler degrees of the root bone as it is laid down
    const char* side;
};

void PrintTo(const LyingCase& c, std::ostream* out) { *out << c.pose; }

class RagdollLyingTest : public RagdollFallTest, public ::testing::WithParamInterface<LyingCase> {};

TEST_P(RagdollLyingTest, StandsUpFromTheSideHeLiesOn) {
    const LyingCase c = GetParam();
    physic->start = true;
    Run(1);
    ASSERT_TRUE(physic->isRagdoll);
    events.clear();
    // Laid flat just above the floor; the limbs come along with the root.
    Root().SetPositionAndRotation({0, 0.3f, 0}, engine::EulerToQuat(c.turn));
    engine::Vec3 towardsHead{0.0f};  // as he lay in the last frame of the ragdoll
    ASSERT_TRUE(RunUntil(
        [&] {
            if (!events.empty()) return true;
            towardsHead = Root().up();
            return false;
        },
        400))
        << "never came to rest";
    EXPECT_EQ(events.front().text, c.side);
    // He turns about the vertical only, to where the stand-up clip lies: face down with his head
    // ahead, on his back with his feet ahead.
    EXPECT_NEAR(hero->transform().up().y, 1.0f, 1e-4f);
    const engine::Vec3 head = engine::NormalizedOrZero(engine::Vec3(towardsHead.x, 0, towardsHead.z));
    EXPECT_NEAR(glm::dot(hero->transform().forward(), head), std::string(c.side) == "Front" ? 1.0f : -1.0f, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Poses, RagdollLyingTest,
                         ::testing::Values(LyingCase{"on his back", {-90, 0, 0}, "Back"},
                                           LyingCase{"face down", {90, 0, 0}, "Front"},
                                           LyingCase{"on his side", {0, 0, 90}, "Back"},
                                           LyingCase{"face down turned", {90, 120, 0}, "Front"}));

}  // namespace
}  // namespace kurokumo::test
