/*
 * Loads real content into an engine and gives ragdoll tests the hero's components, his bones and a
 * record of what happened. The constructor sets up content before the scene that needs it,
 * subscribes to the physics events before the first frame, then gathers the bones. Tests advance
 * through Run or RunUntil, which look for new dust after each frame; a test that calls the
 * engine's Frame directly still records events but no dust.
 */
#pragma once
// The game's own hero (content/resources/Ninja.json, his bones' bodies and joints included) on a
// wide floor whose top is y = 0, with every component library registered as the game does. One
// rendered frame of 0.02 s runs exactly one physics step. The physics events are recorded with
// their frame, and so is every "FX_Dust" clone when it first shows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HeroScript.h"
#include "app/ContentSetup.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "hero/HeroAnim.h"
#include "hero/HeroClimb.h"
#include "hero/HeroMotor.h"
#include "hero/HeroPhysic.h"

namespace kurokumo::test {

inline bool IsFinite(const engine::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class RagdollWorld : public ::testing::Test {
  protected:
    static constexpr double kFrame = 0.02;  // s

    struct PhysEvent {
        std::string text;
        // The engine's frame count when the event was raised; at 0.02 s a frame, events 35 frames
        // apart are 0.7 s apart.
        long frame;
    };
    struct Dust {
        engine::Ref<engine::GameObject> object;
        engine::Vec3 position;
        engine::Vec3 up;
        long frame;
    };

    RagdollWorld() {
        EXPECT_EQ(app::SetUpContent(engine, app::ContentRoot()).value_or(""), "");
        // HeroCamera finds its camera by object name, so the override and the "Main Camera" object
        // must keep the same name.
        const std::string scene = R"({ "objects": [
            { "name": "Floor", "transform": { "position": [0, -0.5, 0], "scale": [200, 1, 200] },
              "components": [{ "type": "BoxCollider" }] },
            { "name": "Main Camera", "components": [{ "type": "Camera" }] },
            { "prefab": "Ninja", "overrides": { "": { "components": { "HeroCamera": { "cam": "Main Camera" } } } } } ] })";
        EXPECT_EQ(engine::LoadSceneText(engine.scene(), engine.Service<engine::Resources>(), "ragdoll.json", scene)
                      .value_or(""),
                  "");
        hero = engine.scene().FindWithTag("Player");
        physic = hero->GetComponent<HeroPhysic>();
        anim = hero->GetComponent<HeroAnim>();
        motor = hero->GetComponent<HeroMotor>();
        climb = hero->GetComponent<HeroClimb>();
        body = hero->GetComponent<engine::Rigidbody>();
        physic->doPhysDel += [this](const std::string& s) { events.push_back({s, engine.time().frameCount}); };
        Run(1);
        for (engine::GameObject* bone : engine.scene().FindGameObjectsWithTag("PlayerBones")) bones.push_back(bone);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(kFrame);
            // Noted straight after the frame, so the stored position and frame number belong to
            // the first frame that ended with the clone in the scene.
            NoteDust();
        }
    }
    // Runs up to `limit` frames until `done` holds; whether it did.
    template <class Done>
    bool RunUntil(Done done, int limit) {
        // The condition is tested before each frame and once more after the last: one that already
        // holds costs no frame, and a limit of 5 means at most 5 frames and 6 tests. Tests also
        // put per-frame checks inside `done`.
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Run(1);
        }
        return done();
    }

    // Puts the standing hero's feet at `feet`, still.
    void PlaceHero(const engine::Vec3& feet) {
        // Only position and linear velocity are set; he keeps the way he faces. Without the reset,
        // the speed of an earlier fall would carry into the next one.
        hero->transform().SetPosition(feet);
        body->SetVelocity(engine::Vec3(0.0f));
    }

    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const PhysEvent& e : events) texts.push_back(e.text);
        return texts;
    }
    bool Saw(const std::string& text) const {
        for (const PhysEvent& e : events) {
            if (e.text == text) return true;
        }
        return false;
    }

    // Gives a mutable transform even from a const fixture, as tests use it to lay the ragdoll down
    // in a chosen pose.
    engine::Transform& Root() const { return *physic->rootBone(); }
    // The lowest point of any bone's collider.
    float LowestBone() const {
        // In world height, and the floor's top is 0, so a negative result is how deep a bone
        // presses into the floor.
        float lowest = INFINITY;
        for (engine::GameObject* bone : bones) lowest = std::min(lowest, LowestPoint(*bone));
        return lowest;
    }
    bool BonesFinite() const {
        for (engine::GameObject* bone : bones) {
            const auto& rb = *bone->GetComponent<engine::Rigidbody>();
            if (!IsFinite(bone->transform().position()) || !IsFinite(rb.velocity())) return false;
        }
        return true;
    }
    // Every bone follows the animation again: a kinematic trigger.
    bool BonesFollowTheAnimation() const {
        // Both flags count: kinematic keeps forces from moving the bone, and trigger keeps it from
        // pushing against other colliders.
        for (engine::GameObject* bone : bones) {
            if (!bone->GetComponent<engine::Rigidbody>()->isKinematic) return false;
            if (!bone->GetComponent<engine::Collider>()->isTrigger) return false;
        }
        return true;
    }

    // Declared before the containers, so the references held in `dust` are destroyed before the
    // engine is.
    engine::Engine engine;
    engine::GameObject* hero = nullptr;
    HeroPhysic* physic = nullptr;
    HeroAnim* anim = nullptr;
    HeroMotor* motor = nullptr;
    HeroClimb* climb = nullptr;
    engine::Rigidbody* body = nullptr;
    std::vector<engine::GameObject*> bones;
    std::vector<PhysEvent> events;
    std::vector<Dust> dust;

  private:
    static float LowestPoint(const engine::GameObject& bone) {
        const engine::Transform& t = bone.transform();
        const engine::ColliderShape shape = bone.GetComponent<engine::Collider>()->shape();
        const engine::Vec3 center = t.TransformPoint(shape.center);
        switch (shape.kind) {
            case engine::ColliderShape::Kind::Sphere:
                return center.y - shape.radius;
            case engine::ColliderShape::Kind::Capsule: {
                engine::Vec3 axis{0.0f};
                // The height includes both round caps, so this is half the straight part: height
                // 0.4 and radius 0.1 give 0.1. Upright, the lowest point is 0.1 + 0.1 = 0.2 below
                // the centre; lying flat, only the radius is left. The absolute value below picks
                // whichever end is lower.
                axis[shape.direction] = shape.height / 2 - shape.radius;
                const engine::Vec3 half = t.TransformDirection(axis);
                return center.y - std::abs(half.y) - shape.radius;
            }
            case engine::ColliderShape::Kind::Box:
                break;
        }
        float lowest = INFINITY;
        // The three bits of `corner` choose the signs of x, y and z: 5 is binary 101 and gives +,
        // -, +. All eight are tried because any corner of a turned box can be the lowest.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
            lowest = std::min(lowest, t.TransformPoint(shape.center + sign * shape.halfExtents).y);
        }
        return lowest;
    }

    // Looks at root objects only, and tells clones apart by object because they share a name.
    // Entries stay after a clone is gone, so the size of `dust` counts the clones seen so far.
    void NoteDust() {
        for (engine::GameObject* root : engine.scene().roots()) {
            if (root->name() != "FX_Dust") continue;
            bool known = false;
            for (const Dust& d : dust) known = known || d.object == root;
            if (!known) {
                dust.push_back({root, root->transform().position(), root->transform().up(), engine.time().frameCount});
            }
        }
    }
};

}  // namespace kurokumo::test
