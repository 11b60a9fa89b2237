/*
 * Counts fixed steps and smooths the frame time in Update, then draws both in LateUpdate while the
 * overlay is switched on. The measuring goes on while it is hidden, so the figures are current
 * when F3 shows them.
 */
#include "app/FrameReadout.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "hero/HeroAnim.h"
#include "hero/HeroMotor.h"
#include "hero/HeroStateNames.h"

namespace app {

void FrameReadout::Update() {
    if (engine().Service<engine::Input>().GetKeyDown(engine::KeyCode::F3)) visible = !visible;
    // The count so far is handed over and restarted, so two fixed steps since the last Update are
    // drawn as 2.
    stepsLastFrame_ = stepsThisFrame_;
    stepsThisFrame_ = 0;
    // Real time, so the readout keeps telling the truth while the game is paused.
    const float frameMs = time().unscaledDeltaTime * 1000.0f;
    // Moves a tenth of the way to each new value: from 0, frames of 16 ms give 1.6, then 3.04.
    smoothedFrameMs_ += (frameMs - smoothedFrameMs_) * 0.1f;
}

void FrameReadout::LateUpdate() {
    if (!visible) return;
    auto& render = engine().Service<engine::RenderSystem>();
    char text[96];
    std::snprintf(text, sizeof text, "frame %.1f ms  fixed steps %d", static_cast<double>(smoothedFrameMs_),
                  stepsLastFrame_);
    constexpr float kLine = 20.0f;  // px
    const float y = 8.0f;
    render.DrawText(text, {8.0f, y}, 16.0f);
    // Without a tagged hero that has both components, only the first line is drawn.
    const engine::GameObject* hero = scene().FindWithTag("Player");
    const auto* motor = hero ? hero->GetComponent<kurokumo::HeroMotor>() : nullptr;
    const auto* anim = hero ? hero->GetComponent<kurokumo::HeroAnim>() : nullptr;
    if (motor && anim) {
        const std::string states = "move " + std::string(kurokumo::NameOf(motor->moveState)) + "  main " +
                                   std::string(kurokumo::NameOf(anim->mainState));
        render.DrawText(states, {8.0f, y + kLine}, 16.0f);
    }
}

}  // namespace app
