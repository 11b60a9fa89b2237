#pragma once
// A small skeleton with a clip player, and clips whose pose tells what the player sampled.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Engine.h"

namespace engine::testing {

// Moves "spine" along x by one unit per second of clip time, so its position reads as the sampled time.
inline std::shared_ptr<const Clip> Ramp(std::string name, float length, WrapMode mode) {
    std::vector<PositionKey> keys{{0.0f, Vec3(0.0f)}, {length, Vec3(length, 0.0f, 0.0f)}};
    return std::make_shared<const Clip>(std::move(name), length, mode,
                                        std::vector<BoneTrack>{BoneTrack("spine", {}, std::move(keys))});
}

// Holds `bone` turned by `yaw` degrees and moved to x = `x`.
inline std::shared_ptr<const Clip> Hold(std::string name, float yaw, float x,
                                        const std::string& bone = "spine", WrapMode mode = WrapMode::Loop) {
    BoneTrack track(bone, {{0.0f, EulerToQuat({0.0f, yaw, 0.0f})}}, {{0.0f, Vec3(x, 0.0f, 0.0f)}});
    return std::make_shared<const Clip>(std::move(name), 1.0f, mode,
                                        std::vector<BoneTrack>{std::move(track)});
}

inline float Yaw(const Transform& bone) {
    return QuatToEuler(bone.localRotation()).y;
}

// rig → hips → spine → head; frames of 0.25 s unless a test says otherwise.
class ClipRig : public ::testing::Test {
  protected:
    Engine engine;
    GameObject& rig = engine.scene().CreateObject("rig");
    Transform& hips = engine.scene().CreateObject("hips", &rig.transform()).transform();
    Transform& spine = engine.scene().CreateObject("spine", &hips).transform();
    Transform& head = engine.scene().CreateObject("head", &spine).transform();
    ClipPlayer& player = rig.AddComponent<ClipPlayer>();

    void Run(int frames, double frameTime = 0.25) {
        for (int i = 0; i < frames; ++i) engine.Frame(frameTime);
    }
    AnimationState& State(const std::string& name) {
        AnimationState* state = player[name];
        if (!state) throw std::logic_error("the rig has no clip " + name);
        return *state;
    }
};

}  // namespace engine::testing
