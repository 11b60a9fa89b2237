#pragma once
// The practice scene loaded from the game's content, its hero found, one physics step a frame.
#include <string>

#include "GameContent.h"
#include "engine/input/Input.h"
#include "engine/input/Pointers.h"
#include "engine/input/TimelineParser.h"
#include "engine/input/TimelineSource.h"

namespace kurokumo::test {

class PracticeLevel : public GameContent {
protected:
    static constexpr double kFrame = 0.02;  // s

    void SetUp() override {
        ASSERT_EQ(engine.scenes().LoadNow("Practice").value_or(""), "");
        hero = engine.scene().FindWithTag("Player");
        ASSERT_NE(hero, nullptr);
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    void Play(const std::string& json) {
        engine::TimelineParse parsed = engine::ParseTimeline(json, "timeline.json");
        ASSERT_EQ(parsed.error, "");
        // Touches and all, as `kurokumo --input` plays a timeline.
        engine.Service<engine::Pointers>().PlayTouches(parsed.steps);
        engine.Service<engine::Input>().AddSource<engine::TimelineSource>(std::move(parsed.steps));
    }

    engine::GameObject* hero = nullptr;
};

}  // namespace kurokumo::test
