#pragma once
// The whole hero of HeroAnimRig on its floor, plus builders for small climbing fixtures: climb
// objects on layer 9 that keep the climb-object convention (pivot on the edge line, local x along
// the edge with its ends at ±0.5, local z from the hanging hero into the wall, unit y and z
// scale). The hero stands at the origin facing +z; every climb text raised is recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <SDL.h>

#include "HeroAnimRig.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardMouseSource.h"
#include "engine/physics/BoxCollider.h"

namespace kurokumo::test {

class ClimbRig : public HeroAnimRig {
  protected:
    static constexpr float kH = 2.12f;  // m, the hanging height of the hands above the hero
    static constexpr float kW = 0.4f;   // m kept from the climbed surface
    static constexpr float kEdgeThickness = 0.1f;  // m, the edge objects' box

    void SetUp() override {
        HeroAnimRig::SetUp();
        climb->doClimbDel += [this](const std::string& s) { texts.push_back(s); };
        Settle();
        texts.clear();
    }

    // An edge of `length` along its local x, its pivot `at`, turned by `yaw` degrees.
    engine::GameObject& Edge(const std::string& name, const engine::Vec3& at, float yaw = 0.0f, float length = 4.0f) {
        return ClimbObject(name, at, yaw, length, {1, kEdgeThickness, kEdgeThickness}, {0, 0, 0});
    }
    // A wall panel `height` deep below its top line `top`, its front face `faceAhead` in front of
    // its pivot.
    engine::GameObject& Wall(const std::string& name, const engine::Vec3& top, float height, float width = 4.0f,
                             float faceAhead = 0.1f, float yaw = 0.0f) {
        constexpr float kDepth = 0.3f;
        return ClimbObject(name, top, yaw, width, {1, height, kDepth}, {0, -height / 2, kDepth / 2 - faceAhead});
    }
    // A box of the level (not climbable) from `min` to `max`.
    engine::GameObject& Block(const std::string& name, const engine::Vec3& min, const engine::Vec3& max) {
        engine::GameObject& object = engine.scene().CreateObject(name);
        object.transform().SetPosition((min + max) * 0.5f);
        object.AddComponent<engine::BoxCollider>().size = max - min;
        return object;
    }

    // The player's keys, from the next frame on.
    void Key(SDL_Keycode key, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = key;
        keys.HandleEvent(event);
    }
    void HoldE() { Key(SDLK_e, true); }
    void ReleaseE() { Key(SDLK_e, false); }
    // The movement keys held for full axes of these signs (0: neither key).
    void Axes(int vertical, int horizontal) {
        Key(SDLK_w, vertical > 0);
        Key(SDLK_s, vertical < 0);
        Key(SDLK_d, horizontal > 0);
        Key(SDLK_a, horizontal < 0);
    }

    // Runs up to `limit` frames until the climb is in `state`; the frames it took, or -1.
    int RunUntilClimb(HeroClimbState state, int limit = 500) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Frame(kFrame);
            if (climb->climbState == state) return frame;
        }
        return -1;
    }
    // Runs until `text` has been raised; the frames it took, or -1.
    int RunUntilText(const std::string& text, int limit = 500) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine.Frame(kFrame);
            if (Raised(text)) return frame;
        }
        return -1;
    }
    bool Raised(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

    // The hero's position in the held object's frame.
    engine::Vec3 Local() const { return climb->held()->InverseTransformPoint(hero->transform().position()); }
    engine::Vec3 Position() const { return hero->transform().position(); }

    // Catches the edge `edge` from standing and runs on until the hero hangs from it, settled.
    void HangFrom(engine::GameObject& edge) {
        HoldE();
        ASSERT_GT(RunUntilClimb(HeroClimbState::Edge), 0) << "never hung from " << edge.name();
        ReleaseE();
        Run(60);
        ASSERT_EQ(climb->held(), &edge.transform());
        texts.clear();
    }

    std::vector<std::string> texts;  // the climb texts raised, in order
    engine::KeyboardMouseSource& keys = engine.Service<engine::Input>().AddSource<engine::KeyboardMouseSource>();

  private:
    engine::GameObject& ClimbObject(const std::string& name, const engine::Vec3& at, float yaw, float length,
                                    const engine::Vec3& size, const engine::Vec3& center) {
        engine::GameObject& object = engine.scene().CreateObject(name);
        object.SetLayer(HeroClimb::climbLayer);
        object.transform().SetPosition(at);
        object.transform().SetRotation(engine::EulerToQuat({0, yaw, 0}));
        object.transform().SetLocalScale({length, 1, 1});
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.center = center;
        return object;
    }
};

}  // namespace kurokumo::test
