// The hero's sword against the practice level's dummy: each swing that reaches it deals the
// sword's damage once, a swing that falls short deals none.
#include <algorithm>
#include <string>
#include <vector>

#include "PracticeLevel.h"
#include "engine/core/Log.h"
#include "combat/PracticeDummy.h"
#include "combat/SwordCollision.h"
#include "engine/render/DynamicMesh.h"
#include "hero/HeroAnim.h"
#include "hero/TrailFX.h"

namespace kurokumo::test {
namespace {

// Plays short JSON timelines into the practice level and compares the dummy's hit count, damage
// and flash with the hero's animation state and the log. SetUp looks up the dummy and the hero's
// HeroAnim in the loaded scene and lets the landing finish. Sword tests then call
// FaceTheDummyFrom, which also draws the sword; without it the same buttons punch and kick. Play
// only queues input, and it takes effect as Run steps frames of 0.02 s.
class PracticeDummyHit : public PracticeLevel {
protected:
    void SetUp() override {
        PracticeLevel::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check a null hero would be dereferenced below.
        if (HasFatalFailure()) return;
        dummyObject = engine.scene().Find("PracticeDummy");
        ASSERT_NE(dummyObject, nullptr);
        dummy = dummyObject->GetComponent<PracticeDummy>();
        ASSERT_NE(dummy, nullptr);
        anim = hero->GetComponent<HeroAnim>();
        Run(60);  // the opening landing
    }

    // Puts the hero `distance` m short of the dummy, facing it, and draws the sword.
    void FaceTheDummyFrom(float distance) {
        const engine::Vec3 at = dummyObject->transform().position();
        // The unrotated hero looks along +z, so a z smaller by the distance puts the dummy
        // straight ahead; y is the ground's 0, not the dummy's own height.
        hero->transform().SetPositionAndRotation({at.x, 0, at.z - distance}, engine::kIdentity);
        Run(5);
        Play(R"({ "steps": [{ "frame": 1, "keys": { "C": "tap" } }] })");
        Run(90);
        ASSERT_EQ(anim->mainState, MainState::Combat);
    }

    // Presses `button` once in the next frame and plays the attack out.
    void Swing(const char* button) {
        Play(std::string(R"({ "steps": [{ "frame": 1, "buttons": { ")") + button + R"(": "tap" } }] })");
        Run(70);
    }

    engine::GameObject* dummyObject = nullptr;
    PracticeDummy* dummy = nullptr;
    HeroAnim* anim = nullptr;
};

struct SwingCase {
    const char* name;
    const char* button;
    float distance;  // m from the dummy
    bool reaches;
};

// WithParamInterface adds the parameter to a fixture that already has a test base; TestWithParam
// would bring in a second one.
class PracticeDummySwing : public PracticeDummyHit, public ::testing::WithParamInterface<SwingCase> {};

TEST_P(PracticeDummySwing, EachTimeTheBladeEntersTheDummyItTakesTheSwordsDamage) {
    FaceTheDummyFrom(GetParam().distance);
    ASSERT_EQ(dummy->hits(), 0) << "drawing the sword must not cut";
    engine::Log::Capture log;
    Play(std::string(R"({ "steps": [{ "frame": 1, "buttons": { ")") + GetParam().button + R"(": "tap" } }] })");
    bool flashed = false;
    for (int frame = 0; frame < 70; ++frame) {
        Run(1);
        // The flash may be over before the 70 frames end, so a frame that shows it is remembered.
        flashed = flashed || dummy->flashing();
    }
    EXPECT_EQ(dummy->hits(), log.Count("sword hits PracticeDummy")) << "one message for each entry of the blade";
    // Damage is a flat 10 for each entry, so a swing whose blade enters twice must total 20.
    EXPECT_FLOAT_EQ(dummy->damageTaken(), 10.0f * static_cast<float>(dummy->hits()));
    if (GetParam().reaches) {
        EXPECT_GE(dummy->hits(), 1);
        EXPECT_TRUE(flashed);
    } else {
        EXPECT_EQ(dummy->hits(), 0);
        EXPECT_FALSE(flashed);
    }
}

// The last argument makes each case's name the suffix of its test, so names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Swings, PracticeDummySwing,
                         ::testing::Values(SwingCase{"LeftSlashInReach", "Fire1", 0.9f, true},
                                           SwingCase{"RightSlashInReach", "Fire2", 0.9f, true},
                                           SwingCase{"LeftSlashShort", "Fire1", 2.5f, false},
                                           SwingCase{"RightSlashShort", "Fire2", 2.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class PracticeDummyCombo : public PracticeDummyHit, public ::testing::WithParamInterface<const char*> {};

// Every slash sweeps the blade through the space in front of the hero, at the dummy's height.
TEST_P(PracticeDummyCombo, EveryStepOfTheComboCutsADummyInReach) {
    FaceTheDummyFrom(0.9f);
    const AttackState steps[2][3] = {{AttackState::Attack_L1, AttackState::Attack_L2, AttackState::Attack_L3},
                                     {AttackState::Attack_R1, AttackState::Attack_R2, AttackState::Attack_R3}};
    // Compared as a std::string because == on two const char* would compare addresses.
    const bool left = std::string(GetParam()) == "Fire1";
    for (int step = 0; step < 3; ++step) {
        // The count runs on through the whole combo, so each step is judged by its own increase.
        const int before = dummy->hits();
        Play(std::string(R"({ "steps": [{ "frame": 1, "buttons": { ")") + GetParam() + R"(": "tap" } }] })");
        // The second tap follows 23 frames (0.46 s) after the first and the third 27 frames (0.54
        // s) after the second; waiting much longer would let the combo lapse.
        Run(step == 0 ? 23 : 27);  // inside the next step's window
        ASSERT_EQ(anim->attackState, steps[left ? 0 : 1][step]);
        EXPECT_GE(dummy->hits() - before, 1) << "step " << step + 1 << " misses";
    }
}

INSTANTIATE_TEST_SUITE_P(Combos, PracticeDummyCombo, ::testing::Values("Fire1", "Fire2"));

TEST_F(PracticeDummyHit, TheDrawnSwordTrailsItsSlashAndTheRibbonGoesAfter) {
    FaceTheDummyFrom(2.5f);
    const std::vector<TrailFX*> trails = hero->GetComponentsInChildren<TrailFX>();  // the drawn sword's
    ASSERT_EQ(trails.size(), 1u);
    const auto* ribbon = trails[0]->gameObject().GetComponent<engine::DynamicMesh>();
    ASSERT_NE(ribbon, nullptr);
    Play(R"({ "steps": [{ "frame": 1, "buttons": { "Fire1": "tap" } }] })");
    std::size_t longest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Run(1);
        // The ribbon changes length during the slash, so the longest one seen is kept, not the
        // last.
        longest = std::max(longest, ribbon->mesh->triangles().size());
    }
    EXPECT_GE(longest, 3u * 6u) << "a ribbon of a few sections";
    // With the 30 frames above this makes 70, the time Swing also gives an attack to finish.
    Run(40);
    ASSERT_EQ(anim->attackState, AttackState::None);
    EXPECT_TRUE(ribbon->mesh->empty());
}

TEST_F(PracticeDummyHit, PunchesAndKicksDoNotCutWithTheSwordOnTheBack) {
    // Placed by hand because FaceTheDummyFrom would draw the sword.
    hero->transform().SetPositionAndRotation(dummyObject->transform().position() - engine::Vec3(0, 0.9f, 0.9f),
                                             engine::kIdentity);
    Run(5);
    Swing("Fire1");
    Swing("Fire2");
    // The jab's fist and the kick's foot land; the sheathed blade never does.
    const auto damageOf = [&](const char* limb) {
        const engine::Transform* found = hero->transform().Find(limb);
        // A limb that is not found counts as 0, so a wrong path shows up as a damage mismatch.
        return found ? found->gameObject().GetComponent<SwordCollision>()->damage : 0.0f;
    };
    EXPECT_EQ(dummy->hits(), 2);
    EXPECT_FLOAT_EQ(dummy->damageTaken(), damageOf("root/spine/spine2/upperArm_L/lowerArm_L/hand_L/Fist_L") +
                                              damageOf("root/upperLeg_R/lowerLeg_R/foot_R/Foot_R"));
}

}  // namespace
}  // namespace kurokumo::test
