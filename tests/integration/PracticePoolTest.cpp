// The practice level's pool, played with the input that takes the pictures: the hero strafes to
// the pool's steps, walks up them and down the bank into the water, splashes, floats at the float
// depth with the ripple at the surface, and looking up takes the camera under water.
#include <fstream>
#include <sstream>

#include "PracticeLevel.h"
#include "engine/core/Log.h"
#include "engine/render/Blur.h"
#include "engine/render/Glow.h"
#include "hero/HeroAnim.h"
#include "hero/HeroSwim.h"

namespace kurokumo::test {
namespace {

constexpr double kScriptFrame = 1.0 / 60.0;  // s, the frame the script was written for
constexpr float kSurface = 3.0f;             // m, the pool's water surface
constexpr float kFloatDepth = 1.6f;          // m
constexpr long kFloating = 1450;             // frames: floating, before the look up
constexpr long kLookedUp = 1600;

std::string ReadScript() {
    std::ifstream file(KUROKUMO_SOURCE_DIR "/docs/walk-into-the-pool.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class PracticePoolTest : public PracticeLevel {
  protected:
    void RunTo(long frame) {
        while (engine.time().frameCount < frame) engine.Frame(kScriptFrame);
    }
    engine::Log::Capture log;
};

TEST_F(PracticePoolTest, TheScriptedWalkEndsAfloatAndLookingUpGoesUnderWater) {
    const auto& swim = *hero->GetComponent<HeroSwim>();
    const auto& anim = *hero->GetComponent<HeroAnim>();
    engine::GameObject& camera = *engine.scene().Find("Main Camera");
    const auto& blur = *camera.GetComponent<engine::Blur>();
    const auto& glow = *camera.GetComponent<engine::Glow>();
    Play(ReadScript());

    while (!swim.isSwimming && engine.time().frameCount < kFloating) engine.Frame(kScriptFrame);
    ASSERT_TRUE(swim.isSwimming) << "never reached the water, at " << hero->transform().position().x << ", "
                                 << hero->transform().position().z;
    RunTo(engine.time().frameCount + 2);
    EXPECT_NE(engine.scene().Find("FX_Splash"), nullptr);

    RunTo(kFloating);
    EXPECT_NEAR(kSurface - hero->transform().position().y, kFloatDepth, 0.03f);
    EXPECT_EQ(anim.mainState, MainState::Swimming);
    const engine::GameObject* ripple = engine.scene().Find("FX_WaterSurf");
    ASSERT_NE(ripple, nullptr);
    EXPECT_TRUE(ripple->activeSelf());
    EXPECT_NEAR(ripple->transform().position().y, kSurface, 1e-3f);
    EXPECT_FALSE(blur.enabled() || glow.enabled()) << "the camera is above the water";

    RunTo(kLookedUp);
    EXPECT_LT(camera.transform().position().y, kSurface);
    EXPECT_TRUE(blur.enabled() && glow.enabled());
    for (const auto& line : log.lines()) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace kurokumo::test
