// A weapon's trigger swept through targets: "ApplyDamage" with its damage goes to what carries
// its tag, once for each collider it enters, and to the hero for his bone colliders.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/PracticeDummy.h"
#include "combat/SwordCollision.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

namespace kurokumo::test {
namespace {

using engine::Vec3;

// Records every "ApplyDamage" its object receives.
class DamageRecorder : public engine::Component {
public:
    std::vector<float> amounts;
    // The handler is registered in the constructor, so the object can receive damage as soon as
    // AddComponent returns. It captures `this` and appends in order of arrival, so the length of
    // `amounts` is the number of hits.
    DamageRecorder() {
        AcceptMessage("ApplyDamage", std::function<void(float)>([this](float amount) { amounts.push_back(amount); }));
    }
};

// Builds a kinematic blade with a trigger box that moves only when a test sets its position. Each
// test chooses the weapon's tag and its targets, sweeps the blade and reads what was received.
class SwordCollisionTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;  // s, one physics step a frame

    SwordCollisionTest() {
        weaponObject = &engine.scene().CreateObject("Blade");
        auto& body = weaponObject->AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        auto& edge = weaponObject->AddComponent<engine::BoxCollider>();
        edge.isTrigger = true;
        // At height 1 the blade spans 0.6 to 1.4 m, level with a standing target. At height 3 its
        // lower end is at 2.6, clear of the target's top at 1.8.
        edge.size = {0.05f, 0.8f, 0.05f};
        weapon = &weaponObject->AddComponent<SwordCollision>();
        // 7.5 and its double are exact in binary, so the recorded amounts can be compared for
        // equality.
        weapon->damage = 7.5f;
        weaponObject->transform().SetPosition({-3, 1, 0});
    }

    // The box is centred on `at`, so a height of 0.9 stands it on the ground. It is a solid
    // collider unless a test changes that.
    engine::GameObject& Target(const std::string& name, const std::string& tag, const Vec3& at) {
        engine::GameObject& target = engine.scene().CreateObject(name);
        target.SetTag(tag);
        target.transform().SetPosition(at);
        target.AddComponent<engine::BoxCollider>().size = {0.4f, 1.8f, 0.4f};
        return target;
    }

    // Moves the blade 0.1 m a step from x = -3 to `toX` at height `y`, then back when asked.
    void Sweep(float toX, float y = 1.0f, bool andBack = false) {
        // A frame runs after every move, so physics sees each position. The steps are small enough
        // that no target is jumped over: a 0.4 m box overlaps the 0.05 m blade for about five
        // steps, which must still count as one entry.
        const auto to = [this, y](float x) {
            weaponObject->transform().SetPosition({x, y, 0});
            engine.Frame(kFrame);
        };
        // Adding 0.1f gathers rounding error, so the last position may fall up to a step short of
        // `toX`. Tests therefore end well past a target or well inside it.
        for (float x = -3.0f; x <= toX; x += 0.1f) to(x);
        if (andBack) {
            for (float x = toX; x >= -3.0f; x -= 0.1f) to(x);
        }
    }

    engine::Engine engine;
    engine::GameObject* weaponObject = nullptr;
    SwordCollision* weapon = nullptr;
};

struct SweepCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters
    // and digits.
    const char* name;
    const char* weaponTag;
    const char* targetTag;
    float height;  // m of the blade's centre; the target stands 0..1.8
    bool andBack;
    int hits;
};

class SwordSweepTest : public SwordCollisionTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(SwordSweepTest, DealsItsDamageOncePerEntry) {
    weapon->tag = GetParam().weaponTag;
    auto& recorder = Target("Target", GetParam().targetTag, {0, 0.9f, 0}).AddComponent<DamageRecorder>();
    Sweep(3.0f, GetParam().height, GetParam().andBack);
    // Checks count and amounts together; zero hits expects an empty vector. The parentheses
    // matter, since braces would build a list of two elements.
    EXPECT_EQ(recorder.amounts, std::vector<float>(static_cast<std::size_t>(GetParam().hits), 7.5f));
}

INSTANTIATE_TEST_SUITE_P(Sweeps, SwordSweepTest,
                         ::testing::Values(SweepCase{"Through", "NinjaAI", "NinjaAI", 1.0f, false, 1},
                                           SweepCase{"ThroughAndBack", "NinjaAI", "NinjaAI", 1.0f, true, 2},
                                           SweepCase{"OverTheHead", "NinjaAI", "NinjaAI", 3.0f, true, 0},
                                           SweepCase{"AnotherTag", "Player", "NinjaAI", 1.0f, true, 0},
                                           SweepCase{"Untagged", "NinjaAI", "Untagged", 1.0f, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SwordCollisionTest, AStrokeThroughThreeBonesHurtsTheHeroThreeTimes) {
    weapon->tag = "PlayerBones";
    engine::GameObject& hero = engine.scene().CreateObject("_Ninja");
    hero.SetTag("Player");
    // The recorder sits on the hero and not on the bones, so whatever it holds was passed on from
    // a struck bone.
    auto& received = hero.AddComponent<DamageRecorder>();
    // Bones 0.3 m wide and 1 m apart leave the blade free between them, so each one is a separate
    // entry.
    for (float x : {-1.0f, 0.0f, 1.0f}) {
        engine::GameObject& bone = Target("Bone", "PlayerBones", {x, 1, 0});
        bone.transform().SetParent(&hero.transform());
        bone.GetComponent<engine::BoxCollider>()->size = {0.3f, 0.3f, 0.3f};
    }
    Sweep(2.0f);
    EXPECT_EQ(received.amounts, std::vector<float>(3, 7.5f));
}

TEST_F(SwordCollisionTest, ATriggerVolumeOfATargetIsNotStruck) {
    weapon->tag = "NinjaAI";
    engine::GameObject& ninja = Target("Ninja", "NinjaAI", {0, 0.9f, 0});
    ninja.GetComponent<engine::BoxCollider>()->isTrigger = true;  // its notice range, not its body
    auto& recorder = ninja.AddComponent<DamageRecorder>();
    // There and back would give two hits if the trigger box counted.
    Sweep(3.0f, 1.0f, true);
    EXPECT_TRUE(recorder.amounts.empty());
}

// Nothing on the rock accepts the message; the test passes when the sweep simply runs to its end.
TEST_F(SwordCollisionTest, ATargetWithoutAReceiverIsNoError) {
    weapon->tag = "NinjaAI";
    Target("Rock", "NinjaAI", {0, 0.9f, 0});
    Sweep(2.0f, 1.0f, true);
    SUCCEED();
}

TEST_F(SwordCollisionTest, TheDummyCountsItsHitsAndFlashesAMoment) {
    weapon->tag = "NinjaAI";
    engine::GameObject& target = Target("Dummy", "NinjaAI", {0, 0.9f, 0});
    auto& look = target.AddComponent<engine::MeshRenderer>();
    // Set before the dummy is added and before any frame, since this is the colour expected back
    // after the flash.
    look.material.color = {0.8f, 0.7f, 0.4f, 1.0f};
    auto& dummy = target.AddComponent<PracticeDummy>();
    // Ends with the blade still inside the target, only a few frames after it entered, so the
    // flash is still showing.
    Sweep(0.0f);
    ASSERT_EQ(dummy.hits(), 1);
    EXPECT_FLOAT_EQ(dummy.damageTaken(), 7.5f);
    EXPECT_TRUE(dummy.flashing());
    EXPECT_EQ(look.material.color, dummy.flashColor);
    // Ten frames are 0.2 s, by which time the flash must be over. The blade rests in the target
    // meanwhile, and that must not add a hit.
    for (int frame = 0; frame < 10; ++frame) engine.Frame(kFrame);
    EXPECT_FALSE(dummy.flashing());
    EXPECT_EQ(look.material.color, engine::Color(0.8f, 0.7f, 0.4f, 1.0f));
    // The first step puts the blade back at x = -3, outside the target, so it can enter anew.
    Sweep(0.0f);  // from the start again: a second entry
    EXPECT_EQ(dummy.hits(), 2);
    EXPECT_FLOAT_EQ(dummy.damageTaken(), 15.0f);
}

}  // namespace
}  // namespace kurokumo::test
