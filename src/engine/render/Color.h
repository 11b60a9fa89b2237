#pragma once
// Colours are linear RGBA in 0..1; glm arithmetic (mix, scaling) applies directly.
#include "engine/core/Math.h"

namespace engine {

using Color = Vec4;

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// A colour given in 0..255 per channel, as level designers write them.
constexpr Color Color32(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
            static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

}  // namespace engine
