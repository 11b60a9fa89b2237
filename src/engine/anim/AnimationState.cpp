#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const Clip> clip)
    : wrapMode(clip->wrapMode()), clip_(std::move(clip)) {}

void AnimationState::Start() {
    enabled = true;
    weight = targetWeight_ = 1.0f;
}

void AnimationState::Stop() {
    enabled = false;
    time = 0.0f;
    weight = targetWeight_ = 0.0f;
}

void AnimationState::FadeTo(float target, float fadeLength) {
    targetWeight_ = target;
    // A whole fade from 0 to 1 takes fadeLength, so a fade asked for again every frame keeps its pace.
    fadeRate_ = 1.0f / fadeLength;
}

void AnimationState::Advance(float deltaTime) {
    weight = MoveTowards(weight, targetWeight_, fadeRate_ * deltaTime);
    if (targetWeight_ <= 0.0f && weight <= 0.0f) {
        Stop();
        return;
    }
    time += deltaTime * speed;
    const float end = length();
    switch (wrapMode) {
        case WrapMode::Once:
            if (time >= end || time < 0.0f) Stop();
            break;
        case WrapMode::Loop:
            time = std::fmod(time, end);
            if (time < 0.0f) time += end;
            break;
        case WrapMode::PingPong:
            // One period is there and back; keeping the time inside it keeps its precision.
            time = std::fmod(time, 2.0f * end);
            if (time < 0.0f) time += 2.0f * end;
            break;
        case WrapMode::ClampForever:
            time = std::clamp(time, 0.0f, end);
            break;
    }
}

float AnimationState::sampleTime() const {
    const float end = length();
    if (wrapMode != WrapMode::PingPong) return std::clamp(time, 0.0f, end);
    return time <= end ? time : 2.0f * end - time;
}

}  // namespace engine
