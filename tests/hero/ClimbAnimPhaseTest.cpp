// The climb texts the climbing component raises, turned into the animation's climb phase, and the
// clip each phase plays while the hero climbs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "HeroAnimRig.h"

namespace kurokumo::test {
namespace {

using CS = HeroAnim::ClimbState;
using Clips = std::set<std::string>;

const Clips kOverhangs{"climb_overhang", "climb_overhang2", "climb_overhang3"};
const Clips kPrepares{"climb_prepare", "climb_prepare2", "climb_prepare3"};
const Clips kPreShorts{"climb_preShort", "climb_preShort2", "climb_preShort3"};
const Clips kLedges{"climb_ledge", "climb_ledge2", "climb_ledge3"};
const Clips kClimbs{"climb_1", "climb_2", "climb_3"};
const Clips kShorts{"climb_short", "climb_short2", "climb_short3"};

class ClimbAnimTest : public HeroAnimRig {
protected:
    void SetUp() override {
        HeroAnimRig::SetUp();
        Settle();
    }

    void Raise(const std::string& text) { climb->doClimbDel.Raise(text); }

    // The clip with the largest share of the pose, or "" when none plays.
    std::string Top() const {
        std::string top;
        float largest = 0.0f;
        for (const auto& state : clips->states()) {
            if (state->enabled && state->weight > largest) {
                largest = state->weight;
                top = state->name();
            }
        }
        return top;
    }

    // Frames run until the top clip leaves `clip`, up to `limit`.
    int FramesHolding(const std::string& clip, int limit) {
        for (int frame = 0; frame < limit; ++frame) {
            if (Top() != clip) return frame;
            Run(1);
        }
        return limit;
    }
};

struct TextCase {
    const char* text;
    CS climbState;
    MainState mainState;
    Clips playing;  // one of these leads the pose once the fades are over
};

class ClimbTextPhaseTest : public ClimbAnimTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ClimbTextPhaseTest, EachTextSetsItsPhaseAndPlaysItsClip) {
    const TextCase& c = GetParam();
    Raise("Corner");  // a phase to come from, which an unknown text keeps
    Run(1);
    Raise(c.text);
    EXPECT_EQ(anim->climbState, c.climbState);
    EXPECT_EQ(anim->mainState, c.mainState);
    Run(23);  // longer than every fade, shorter than every clip
    EXPECT_TRUE(c.playing.contains(Top())) << "plays " << Top();
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClimbTextPhaseTest,
    ::testing::Values(TextCase{"WallClimb", CS::WallClimb, MainState::Climbing, {"climb_wallclimb"}},
                      TextCase{"WallJump", CS::WallJump, MainState::Climbing, {"climb_walljump"}},
                      TextCase{"PreOh", CS::PreOh, MainState::Climbing, {"climb_preOh"}},
                      TextCase{"Overhang", CS::Overhang, MainState::Climbing, kOverhangs},
                      TextCase{"Prepare", CS::Prepare, MainState::Climbing, kPrepares},
                      TextCase{"PreShort", CS::PreShort, MainState::Climbing, kPreShorts},
                      TextCase{"Ledge", CS::Ledge, MainState::Climbing, kLedges},
                      TextCase{"Catch", CS::Catch, MainState::Climbing, {"climb_catch"}},
                      TextCase{"Corner", CS::Corner, MainState::Climbing, {"climb_corner"}},
                      TextCase{"HangL", CS::HangL, MainState::Climbing, {"climb_hangL"}},
                      TextCase{"HangR", CS::HangR, MainState::Climbing, {"climb_hangR"}},
                      TextCase{"Climb", CS::Climb, MainState::Climbing, kClimbs},
                      TextCase{"Short", CS::Short, MainState::Climbing, kShorts},
                      TextCase{"Edge", CS::Edge, MainState::Climbing, {"climb_hang"}},
                      TextCase{"Top", CS::Top, MainState::Climbing, {"climb_lift"}},
                      // The grounded hero is back on foot at the next physics step.
                      TextCase{"None", CS::None, MainState::Climbing, {"idle"}},
                      // Texts are compared exactly; one the animation does not know keeps the phase.
                      TextCase{"edge", CS::Corner, MainState::Climbing, {"climb_corner"}},
                      TextCase{"Dangle", CS::Corner, MainState::Climbing, {"climb_corner"}}),
    [](const auto& info) { return std::string(info.param.text); });

struct AxisCase {
    const char* name;
    std::vector<std::string> texts;  // raised in turn, two frames apart
    float vertical;
    float horizontal;
    const char* clip;     // leads the pose
    const char* speeded;  // and plays at
    float speed;
};

class ClimbAxisTest : public ClimbAnimTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(ClimbAxisTest, TheSticksChooseTheClipAndItsWay) {
    const AxisCase& c = GetParam();
    Play(Timeline(AxesAt(1, c.vertical, c.horizontal)));
    for (const std::string& text : c.texts) {
        Raise(text);
        Run(2);
    }
    Run(25);
    EXPECT_EQ(Top(), c.clip);
    EXPECT_EQ(Clip(c.speeded).speed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(
    Sticks, ClimbAxisTest,
    ::testing::Values(
        AxisCase{"WallHeld", {"WallClimb"}, 0, 0, "climb_wallclimb", "climb_wallclimb", 0},
        AxisCase{"WallUp", {"WallClimb"}, 0.4f, 0, "climb_wallclimb", "climb_wallclimb", 1},
        AxisCase{"WallDown", {"WallClimb"}, -0.2f, 0, "climb_wallclimb", "climb_wallclimb", -1},
        AxisCase{"ShuffleRight", {"Edge"}, 0, 0.5f, "climb_edge", "climb_edge", 1},
        AxisCase{"ShuffleLeft", {"Edge"}, 0, -1, "climb_edge", "climb_edge", -1},
        AxisCase{"ShortHang", {"Short", "Edge"}, 0, 0, "climb_hangShort", "climb_hangShort", 1},
        AxisCase{"ShortShuffle", {"Short", "Edge"}, 0, -0.3f, "climb_edgeShort", "climb_edgeShort", -1},
        // A corner keeps the way of the shuffle that led into it.
        AxisCase{"CornerLeft", {"Edge", "Corner"}, 0, -1, "climb_corner", "climb_corner", -1},
        // "Climb", "Overhang" and "None" end the short hang.
        AxisCase{"ClimbEndsShort", {"Short", "Climb", "Edge"}, 0, 0, "climb_hang", "climb_hang", 1},
        AxisCase{"OverhangEndsShort", {"Short", "Overhang", "Edge"}, 0, 0, "climb_hang", "climb_hang", 1},
        AxisCase{"NoneEndsShort", {"Short", "None", "Edge"}, 0, 0, "climb_hang", "climb_hang", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClimbAnimTest, ACatchTakesThePoseAtOnce) {
    Raise("Catch");
    Run(1);
    EXPECT_EQ(Clip("climb_catch").weight, 1.0f);
    EXPECT_EQ(Clip("idle").weight, 0.0f);
}

TEST_F(ClimbAnimTest, TheVaultsPlayFasterThanRecorded) {
    Raise("Ledge");
    Run(2);
    for (const std::string& ledge : kLedges) EXPECT_FLOAT_EQ(Clip(ledge).speed, 1.1f) << ledge;
}

// A long overhang hang goes from variant to variant, each held for its whole length.
TEST_F(ClimbAnimTest, AVariantIsHeldToItsEndBeforeTheNextIsDrawn) {
    Raise("Overhang");
    Run(6);  // the first draw's fade is over
    FramesHolding(Top(), 200);  // joined late: not timed
    std::set<std::string> seen;
    for (int draw = 0; draw < 8; ++draw) {
        const std::string variant = Top();
        ASSERT_TRUE(kOverhangs.contains(variant)) << variant;
        seen.insert(variant);
        const int held = FramesHolding(variant, 200);
        if (held == 200) continue;  // drawn again: it stays where it was
        EXPECT_GE(held * kFrame, Clip(variant).length() - 1.5 * kFrame) << variant << " was cut short";
    }
    EXPECT_GT(seen.size(), 1u) << "the variants are never drawn again";
}

struct BetweenCase {
    const char* between;  // raised between two ledge vaults
    bool drawsAgain;      // the second vault starts its own variant at once
};

class ClimbLedgeTwiceTest : public ClimbAnimTest, public ::testing::WithParamInterface<BetweenCase> {};

TEST_P(ClimbLedgeTwiceTest, ASecondVaultWaitsForTheFirstUnlessAnEdgeCameBetween) {
    Raise("Ledge");
    Run(10);
    const std::string first = Top();
    Raise(GetParam().between);
    Run(10);
    Raise("Ledge");
    Run(10);
    EXPECT_EQ(kLedges.contains(Top()), GetParam().drawsAgain) << "plays " << Top();
    // The first vault's variant ends within 1.3 s of its start; then the next is drawn.
    Run(50);
    EXPECT_TRUE(kLedges.contains(Top())) << "plays " << Top() << " after " << first;
}

INSTANTIATE_TEST_SUITE_P(Between, ClimbLedgeTwiceTest,
                         ::testing::Values(BetweenCase{"Edge", true}, BetweenCase{"HangR", false}),
                         [](const auto& info) { return std::string(info.param.between); });

// An edge between two vaults starts the second variant at once; the first one's end must not cut
// the second short.
TEST_F(ClimbAnimTest, AnEarlierVariantsEndDoesNotCutTheNextShort) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        engine.random().Seed(seed);
        Raise("Ledge");
        Run(5);
        Raise("Edge");
        Run(5);
        Raise("Ledge");
        Run(6);
        const std::string second = Top();
        ASSERT_TRUE(kLedges.contains(second)) << second;
        const int held = FramesHolding(second, 100);
        if (held < 100) {
            EXPECT_GE((held + 6) * kFrame, Clip(second).length() - 1.5 * kFrame) << "seed " << seed << ": " << second;
        }
        Raise("None");
        Run(60);
    }
}

TEST_F(ClimbAnimTest, LettingGoEndsTheClimbClipsOnTheGround) {
    Raise("Short");
    Run(2);
    Raise("Edge");
    Run(20);
    ASSERT_EQ(Top(), "climb_hangShort");
    Raise("None");
    Run(1);
    EXPECT_EQ(anim->mainState, MainState::Normal);
    Run(25);
    EXPECT_EQ(Top(), "idle");
}

// A variant's sequence dies with the deactivated hero; its phase must play again afterwards.
TEST_F(ClimbAnimTest, AVariantCutOffByDeactivationDoesNotBlockItsPhase) {
    Raise("Overhang");
    Run(5);
    Raise("Edge");
    Run(5);
    hero->SetActive(false);
    Run(100);
    hero->SetActive(true);
    Raise("Overhang");
    Run(10);
    EXPECT_TRUE(kOverhangs.contains(Top())) << "plays " << Top();
}

}  // namespace
}  // namespace kurokumo::test
