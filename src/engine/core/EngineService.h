#pragma once
// A subsystem that hooks into the frame loop (physics, animation, input, rendering, audio).
// Services are created on first use through Engine::Service<T>() and live as long as the engine.
namespace engine {

class EngineService {
public:
    virtual ~EngineService() = default;
    // Before any step of the frame: read input.
    virtual void BeginFrame() {}
    // After the FixedUpdate of every component in one fixed step: step physics, send contacts.
    virtual void AfterFixedUpdate() {}
    // After the frame's last fixed step, before Update: interpolated poses.
    virtual void AfterFixedSteps() {}
    // After Update and the scheduler, before LateUpdate: clip poses.
    virtual void BeforeLateUpdate() {}
    // After destroys: draw, play sound.
    virtual void EndFrame() {}
};

}  // namespace engine
