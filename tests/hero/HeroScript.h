#pragma once
// Small builders for the scripted input timelines of the hero tests (format: docs/input.md).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"

namespace kurokumo::test {

// The hero's object "_Ninja", tagged "Player", with his body: a rigid body and a capsule of his
// size whose zero friction leaves the motor's drag alone to decide his speed.
inline engine::GameObject& CreateHeroBody(engine::Scene& scene, engine::Rigidbody*& body) {
    engine::GameObject& hero = scene.CreateObject("_Ninja");
    hero.SetTag("Player");
    body = &hero.AddComponent<engine::Rigidbody>();
    auto& capsule = hero.AddComponent<engine::CapsuleCollider>();
    capsule.center = {0, 0.9f, 0};
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    capsule.friction = 0.0f;
    return hero;
}

// Plays a scripted timeline from the engine's next frame on, which is the timeline's frame 1.
inline void PlayTimeline(engine::Engine& engine, std::string_view json) {
    engine::TimelineParse parsed = engine::ParseTimeline(json, "test.json");
    ASSERT_EQ(parsed.error, "");
    engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
}

inline std::string Timeline(const std::string& steps) {
    return R"({ "steps": [ )" + steps + " ] }";
}

// The movement axes from `frame` on.
inline std::string AxesAt(int frame, float vertical, float horizontal) {
    return R"({ "frame": )" + std::to_string(frame) + R"(, "axes": { "Vertical": )" +
           std::to_string(vertical) + R"(, "Horizontal": )" + std::to_string(horizontal) + " } }";
}

// Entry fields that tap one mode key.
inline constexpr const char* kTapSprint = R"("keys": { "LeftShift": "tap" })";
inline constexpr const char* kTapWalk = R"("buttons": { "X": "tap" })";
inline constexpr const char* kTapSneak = R"("buttons": { "V": "tap" })";
inline constexpr const char* kTapCombat = R"("keys": { "C": "tap" })";

}  // namespace kurokumo::test
