// The story before level 1 and the unstuck button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ResetNinja.h"
#include "game/Story.h"

namespace kurokumo::test {
namespace {

class StoryTest : public GameWorld {
protected:
    void BuildStory(int level) {
        // Progress is stored before the level is built, so that the scripts find it when they
        // start. The same number is passed for both arguments.
        StoreProgress(level, level);
        BuildLevel();
        // A single camera move of one second, so the intro ends about a second after the story
        // lets go of it.
        manager->cameraAnimations = {1.0f};
        engine::Scene& scene = engine.scene();
        screen = &scene.CreateObject("StoryScreen");
        // The picture is a child of the screen, so switching the screen off hides the picture as
        // well. The Story sits on the same object as the image it changes.
        engine::GameObject& pictureObject = scene.CreateObject("Picture", &screen->transform());
        picture = &pictureObject.AddComponent<engine::UiImage>();
        story = &pictureObject.AddComponent<Story>();
        story->preferences = &progress;
        // Three separate empty images: comparing pointers is enough to tell which picture is
        // shown, so they need no pixels.
        for (int i = 0; i < 3; ++i) story->screenShots.push_back(std::make_shared<engine::Image>());
        picture->sprite = story->screenShots[0];
        engine::GameObject& button = scene.CreateObject("Next");
        button.AddComponent<engine::UiImage>();
        story->nextButton = &button.AddComponent<engine::Button>();
        story->camera = &scene.CreateObject("IntroCamera");
        story->camera->AddComponent<engine::ClipPlayer>();
        story->audiosource = &scene.CreateObject("Music");
        story->audiosource->AddComponent<engine::AudioSource>();
        story->gamemanager = &manager->gameObject();
    }

    // The button is hidden by disabling its image, so its object's active state would not tell.
    bool NextShown() const { return story->nextButton->GetComponent<engine::UiImage>()->enabled(); }
    // True when both the music and the camera's animation are disabled, which is how the story
    // keeps the intro waiting.
    bool Held() const {
        return !story->audiosource->GetComponent<engine::AudioSource>()->enabled() &&
               !story->camera->GetComponent<engine::ClipPlayer>()->enabled();
    }

    engine::GameObject* screen = nullptr;
    engine::UiImage* picture = nullptr;
    Story* story = nullptr;
};

TEST_F(StoryTest, ThreePicturesTakeThreePressesAndTheNextButtonReturnsAfterEach) {
    BuildStory(1);
    Run(1);
    EXPECT_FALSE(NextShown());
    EXPECT_TRUE(Held());
    RunSeconds(0.52);
    EXPECT_TRUE(NextShown());
    // Picture 0 is up from the start, so presses 1 and 2 bring up pictures 1 and 2. Each press
    // hides the button again for about half a second: it is still hidden after 0.46 s and back
    // after 0.52 s.
    for (int press = 1; press <= 2; ++press) {
        story->next();
        EXPECT_EQ(picture->shownSprite(), story->screenShots[static_cast<std::size_t>(press)]) << press;
        EXPECT_FALSE(NextShown());
        RunSeconds(0.46);
        EXPECT_FALSE(NextShown());
        RunSeconds(0.06);
        EXPECT_TRUE(NextShown());
        EXPECT_TRUE(Shown(screen));
    }
    // Well over a second has passed, longer than the one camera move, and the intro is still on
    // because the story holds it.
    EXPECT_EQ(manager->state(), GameFlow::Intro);
    story->next();  // the third ends the story
    EXPECT_FALSE(Shown(screen));
    EXPECT_FALSE(Held());
    RunSeconds(1.02);  // the first camera move, then the intro ends
    EXPECT_EQ(manager->state(), GameFlow::Playing);
}

TEST_F(StoryTest, ThePicturesAlphaPulsesBetween150And255) {
    BuildStory(1);
    // The start values are the wrong way round so that the first frame replaces them both.
    int lowest = 255;
    int highest = 0;
    bool roseAgain = false;
    for (int frame = 0; frame < 300; ++frame) {
        Run(1);
        const int now = story->alpha();
        EXPECT_EQ(picture->color, engine::Color32(255, 255, 255, now));
        // Uses the lowest value of the earlier frames: once 150 has been reached, any higher alpha
        // means that the fade has turned. Without this, a single fade from 255 down to 150 would
        // pass the two range checks.
        roseAgain = roseAgain || (lowest == Story::kLowAlpha && now > lowest);
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
    }
    EXPECT_EQ(lowest, Story::kLowAlpha);
    EXPECT_EQ(highest, 255);
    EXPECT_TRUE(roseAgain);
}

TEST_F(StoryTest, AfterLevelOneTheStoryScreenIsOffFromTheStart) {
    BuildStory(2);
    // One frame is enough, and no press of the button is needed.
    Run(1);
    EXPECT_FALSE(Shown(screen));
}

struct ReportCase {
    const char* name;
    std::vector<std::string> reports;
    bool shown;
};

class UnstuckButtonTest : public GameWorld, public ::testing::WithParamInterface<ReportCase> {
protected:
    void BuildButton() {
        BuildLevel();
        engine::GameObject& object = engine.scene().CreateObject("Unstuck");
        // Send finds the object by this tag, so the tag and the search must stay the same.
        object.SetTag("1");
        button = &object.AddComponent<engine::Button>();
        unstuck = &object.AddComponent<ResetNinja>();
        unstuck->text = &engine.scene().CreateObject("Label").AddComponent<engine::Text>();
        Run(1);
    }
    void Send(const std::vector<std::string>& reports) {
        for (const auto& report : reports) engine.scene().FindWithTag("1")->SendMessage("DisplayButton", report);
    }
    // The button and its label must both be on; either one alone does not count.
    bool On() const { return button->interactable && unstuck->text->enabled(); }

    engine::Button* button = nullptr;
    ResetNinja* unstuck = nullptr;
};

TEST_P(UnstuckButtonTest, ComesOnOnlyWithBothReports) {
    BuildButton();
    EXPECT_FALSE(button->interactable);
    Send(GetParam().reports);
    EXPECT_EQ(On(), GetParam().shown);
    unstuck->DisableButton();
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(unstuck->text->enabled());
    // Sends just the last report again. After "first123123", "second123123" and a disable, a lone
    // "second123123" would switch the button on if the earlier first report were still remembered.
    // The fallback is there because back() on an empty list is undefined.
    Send({GetParam().reports.empty() ? "first123123" : GetParam().reports.back()});
    EXPECT_FALSE(On());  // after a disable both are needed again
}

// The two reports count in either order, the same one twice does not stand for both, and an
// unknown text does not replace the missing one.
INSTANTIATE_TEST_SUITE_P(Reports, UnstuckButtonTest,
                         ::testing::Values(ReportCase{"AnimationThenClimb", {"first123123", "second123123"}, true},
                                           ReportCase{"ClimbThenAnimation", {"second123123", "first123123"}, true},
                                           ReportCase{"AnimationTwice", {"first123123", "first123123"}, false},
                                           ReportCase{"ClimbOnly", {"second123123"}, false},
                                           ReportCase{"SomethingElse", {"third", "first123123"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kurokumo::test
