#pragma once
// The input the game reads: named axes and buttons and keyboard keys, gathered from every source
// once at the start of each rendered frame. Went-down and went-up answers hold for the whole frame
// and are false in the next one. Inside a fixed step they also carry the edges of the frames since
// the last fixed step: above 50 fps many frames run none, and a key released in one of them must
// still reach the physics.
//
//   auto& input = engine().Service<engine::Input>();
//   if (input.GetButtonDown("Fire1")) ...
//   float h = input.GetAxis("Horizontal");
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/EngineService.h"
#include "engine/input/InputFrame.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Engine;

class Input : public EngineService {
public:
    explicit Input(Engine& engine) : engine_(engine) {}

    // The Input service owns its sources; the returned reference lives as long as the engine.
    template <class S, class... Args>
    S& AddSource(Args&&... args) {
        auto source = std::make_unique<S>(std::forward<Args>(args)...);
        S& added = *source;
        sources_.push_back(std::move(source));
        return added;
    }

    void BeginFrame() override;
    void AfterFixedUpdate() override { stepRan_ = true; }
    void AfterFixedSteps() override;

    // Horizontal and Vertical are in [-1, 1]; the Mouse axes are deltas over this frame.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const { return Button(name).held; }
    bool GetButtonDown(std::string_view name) const { return Button(name).wentDown; }
    bool GetButtonUp(std::string_view name) const { return Button(name).wentUp; }
    bool GetKey(KeyCode key) const { return frame_.key(key).held; }
    bool GetKeyDown(KeyCode key) const { return Key(key).wentDown; }
    bool GetKeyUp(KeyCode key) const { return Key(key).wentUp; }
    // Mouse button 0 or a touch on the screen.
    bool IsPrimaryPointerHeld() const { return frame_.pointer().held; }

private:
    ControlState Button(std::string_view name) const;
    ControlState Key(KeyCode key) const;
    // `now` as this frame has it, with the edges a fixed step is owed.
    ControlState ForThisStep(ControlState now, const ControlState& sinceLastStep) const;
    // A misspelt name would read as "never pressed" for good; say so once per name.
    void ReportUnknownName(std::string_view kind, std::string_view name) const;

    Engine& engine_;
    std::vector<std::unique_ptr<InputSource>> sources_;
    InputFrame frame_;
    InputFrame sinceLastStep_;  // only its went-down and went-up are read
    bool stepRan_ = false;      // in this frame
    mutable std::set<std::string, std::less<>> reportedNames_;
};

}  // namespace engine
