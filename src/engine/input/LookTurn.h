#pragma once
// How far a look axis ("Mouse X", "Mouse Y") turns whatever reads it. The axes report how far the
// player moved over the frame, so the angle is that movement times a rate, with no frame time in
// it: the same hand movement turns as far at 30 fps as at 144. A rate is tuned as degrees per
// second of a steady movement of one unit every 50 Hz step.
namespace engine {

// s of steady movement that one unit of a mouse axis (look or wheel) stands for
inline constexpr float kMouseUnitSeconds = 0.02f;

inline float LookTurn(float axisMovement, float degreesPerSecond) {
    return axisMovement * degreesPerSecond * kMouseUnitSeconds;
}

}  // namespace engine
