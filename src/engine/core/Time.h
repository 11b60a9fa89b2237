#pragma once
// Frame and game time as components see them. Inside a fixed step deltaTime is the fixed step and
// time is the step's own time; elsewhere they describe the rendered frame.
namespace engine {

// Game times this close count as the same moment, so float delays land on the frame they name.
inline constexpr double kTimeTolerance = 1e-6;  // s

struct Time {
    float deltaTime = 0.0f;          // s, scaled; 0 at time scale 0
    float unscaledDeltaTime = 0.0f;  // s
    float time = 0.0f;               // s of game time since start
    float unscaledTime = 0.0f;       // s of real time since start
    float fixedTime = 0.0f;          // s, game time of the latest fixed step
    float fixedDeltaTime = 0.02f;    // s
    float timeScale = 1.0f;
    float maximumDeltaTime = 0.3333f;  // s of game time one frame may advance at most
    long frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
