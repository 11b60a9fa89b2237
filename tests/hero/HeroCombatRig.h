#pragma once
// The animation rig with the hero settled on the floor, his melee announcements and pushes
// recorded, and helpers that press the fighting controls through the real input path.
#include <string>
#include <string_view>
#include <vector>

#include "HeroAnimRig.h"
#include "engine/input/InputNames.h"

namespace kurokumo::test {

class HeroCombatRig : public HeroAnimRig {
protected:
    void SetUp() override {
        HeroAnimRig::SetUp();
        Settle();
        anim->doSpeedDel += [this](float speed) { pushes.push_back(speed); };
    }

    // Records the melee event; sword attacks only start while something listens to it.
    void ListenToMelee() {
        anim->doMeleeDel += [this](const std::string& name) { melee.push_back(name); };
    }

    // Presses and releases a button ("Fire1", "Fire2") or a key ("C", "T", "V") in the next frame.
    void Press(std::string_view control) {
        const bool button = engine::input_names::IsButton(control);
        Play(Timeline(std::string(R"({ "frame": 1, ")") + (button ? "buttons" : "keys") + R"(": { ")" +
                      std::string(control) + R"(": "tap" } })"));
        Run(1);
    }

    // Runs until the clip has played `seconds`, at most 3 s.
    void RunUntilClipTime(std::string_view clip, float seconds) {
        for (int frame = 0; frame < 150 && Clip(clip).time < seconds; ++frame) Run(1);
        ASSERT_GE(Clip(clip).time, seconds) << clip << " never got there";
    }

    // Runs up to 3 s until the attack has ended.
    void RunUntilAttackEnds() {
        for (int frame = 0; frame < 150 && anim->attackState != AttackState::None; ++frame) Run(1);
        ASSERT_EQ(anim->attackState, AttackState::None) << "the attack never ended";
    }

    void DrawSword() {
        motor->doCombatDel.Raise();
        Run(80);  // past the 1.4 s guard and the draw clip
        ASSERT_EQ(anim->mainState, MainState::Combat);
        ASSERT_TRUE(handSwords[0]->activeSelf());
        RunUntilAttackEnds();
    }

    // The clip with the most weight, or null when none has any (the bind pose).
    const engine::AnimationState* Heaviest() const {
        const engine::AnimationState* heaviest = nullptr;
        for (const auto& state : clips->states()) {
            if (state->weight > 0.0f && (!heaviest || state->weight > heaviest->weight)) heaviest = state.get();
        }
        return heaviest;
    }

    std::vector<std::string> melee;  // every doMeleeDel argument, in order
    std::vector<float> pushes;       // every doSpeedDel argument, in order
};

}  // namespace kurokumo::test
