#pragma once
// A headless engine with a floor 40 m wide unless told otherwise (top at y = 0) and the whole hero "_Ninja" standing on it
// at the origin, facing +z: rigid body, capsule, skeleton, the hero's clip set, four hand and
// four holster swords, and every hero component the animation talks to. A scene object tagged
// "1" records the "DisplayButton" messages it receives. One rendered frame of 0.02 s runs
// exactly one physics step. The hero is built in SetUp, so a test class may change the selected
// sword first; Settle() runs until the opening landing is over.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "HeroScript.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/TempDirectory.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"
#include "hero/HeroSwim.h"
#include "persistence/Preferences.h"

namespace kurokumo::test {

inline const char* const kHeroClips = KUROKUMO_SOURCE_DIR "/content/clips/hero/hero.json";

class DisplayButtonRecorder : public engine::Component {
public:
    std::vector<std::string> texts;
    std::vector<long> frames;  // the frame count at each message

    DisplayButtonRecorder() {
        AcceptMessage("DisplayButton", std::function<void(const std::string&)>([this](const std::string& text) {
                          texts.push_back(text);
                          frames.push_back(time().frameCount);
                      }));
    }
};

class HeroAnimRig : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.02;  // s, one physics step per frame

    explicit HeroAnimRig(float floorWidth = 40.0f) {  // m
        engine::GameObject& floor = engine.scene().CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        auto& box = floor.AddComponent<engine::BoxCollider>();
        box.size = {floorWidth, 1, floorWidth};
        box.friction = 0.0f;
        engine::GameObject& button = engine.scene().CreateObject("UnstuckButton");
        button.SetTag("1");
        unstuck = &button.AddComponent<DisplayButtonRecorder>();
    }

    void SetUp() override { BuildHero(); }

    // Plays a scripted timeline (docs/input.md) from the next frame on, which is its frame 1.
    void Play(std::string_view json) { PlayTimeline(engine, json); }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }
    // Runs up to `limit` frames until the main state is `state`; the frames it took, or -1.
    int RunUntil(MainState state, int limit = 500) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Frame(kFrame);
            if (anim->mainState == state) return frame;
        }
        return -1;
    }
    void Settle() { ASSERT_GT(RunUntil(MainState::Normal), 0) << "the opening landing never ended"; }

    engine::AnimationState& Clip(std::string_view name) {
        engine::AnimationState* state = (*clips)[name];
        if (!state) throw std::logic_error("the hero has no clip " + std::string(name));
        return *state;
    }

    engine::testing::TempDirectory dataDirectory;
    engine::PreferenceStore store{dataDirectory.path()};
    persistence::Preferences progress{store};

    engine::Engine engine;
    engine::PhysicsWorld& world = engine.Service<engine::PhysicsWorld>();
    DisplayButtonRecorder* unstuck = nullptr;
    engine::GameObject* hero = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::ClipPlayer* clips = nullptr;
    HeroMotor* motor = nullptr;
    HeroAnim* anim = nullptr;
    HeroClimb* climb = nullptr;
    HeroSwim* swim = nullptr;
    HeroPhysic* physic = nullptr;
    engine::Transform* root = nullptr;
    engine::Transform* spine = nullptr;
    engine::Transform* spine2 = nullptr;
    engine::Transform* head = nullptr;
    std::array<engine::GameObject*, 4> handSwords{};
    std::array<engine::GameObject*, 4> holsterSwords{};
    std::vector<bool> switches;  // every doSwitchDel argument, in order

private:
    engine::Transform& Bone(const std::string& name, engine::Transform& parent, const engine::Vec3& at) {
        engine::Transform& bone = engine.scene().CreateObject(name, &parent).transform();
        bone.SetLocalPosition(at);
        return bone;
    }

    void BuildHero() {
        const engine::ClipFileLoad heroClips = engine.Service<engine::AnimationSystem>().LoadClips(kHeroClips);
        ASSERT_TRUE(heroClips) << heroClips.error;
        engine::Scene::BuildBatch batch(engine.scene());
        hero = &CreateHeroBody(engine.scene(), body);

        // The bones of the ninja's body, so every track of the hero's clips finds its bone.
        root = &Bone("root", hero->transform(), {0, 0.95f, 0});
        spine = &Bone("spine", *root, {0, 0.1f, 0});
        spine2 = &Bone("spine2", *spine, {0, 0.2f, 0});
        head = &Bone("head", Bone("neck", *spine2, {0, 0.22f, 0}), {0, 0.09f, 0});
        for (const char* side : {"_L", "_R"}) {
            const float x = side[1] == 'L' ? -1.0f : 1.0f;
            Bone(std::string("hand") + side,
                 Bone(std::string("lowerArm") + side, Bone(std::string("upperArm") + side, *spine2, {0.2f * x, 0.19f, 0}),
                      {0, -0.28f, 0}),
                 {0, -0.25f, 0});
            Bone(std::string("foot") + side,
                 Bone(std::string("lowerLeg") + side, Bone(std::string("upperLeg") + side, *root, {0.1f * x, -0.05f, 0}),
                      {0, -0.42f, 0}),
                 {0, -0.4f, 0});
        }
        for (std::size_t i = 0; i < handSwords.size(); ++i) {
            handSwords[i] = &engine.scene().CreateObject("SwordHand" + std::to_string(i + 1), spine2);
            holsterSwords[i] = &engine.scene().CreateObject("SwordHolster" + std::to_string(i + 1), spine2);
        }

        clips = &hero->AddComponent<engine::ClipPlayer>();
        clips->AddClips(heroClips.clips);
        motor = &hero->AddComponent<HeroMotor>();
        anim = &hero->AddComponent<HeroAnim>();
        climb = &hero->AddComponent<HeroClimb>();
        swim = &hero->AddComponent<HeroSwim>();
        physic = &hero->AddComponent<HeroPhysic>();

        anim->preferences = &progress;
        anim->rootBone = root;
        anim->spine = spine;
        anim->spine2 = spine2;
        anim->head = head;
        for (std::size_t i = 0; i < handSwords.size(); ++i) {
            anim->Sword_Hand_temp[i] = handSwords[i];
            anim->Sword_Holster_temp[i] = holsterSwords[i];
        }
        anim->doSwitchDel += [this](bool b) { switches.push_back(b); };
    }
};

}  // namespace kurokumo::test
