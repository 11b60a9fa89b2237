#pragma once
// Scene-wide lighting and atmosphere.
#include "engine/render/Color.h"

namespace engine {

struct RenderSettings {
    Color ambientLight = Color32(51, 51, 51);  // added to every lit surface
    bool fog = false;
    Color fogColor = Color32(128, 128, 128);
    float fogDensity = 0.01f;  // per world unit; visibility exp(-(density · distance)²)
    Color skyTop = Color32(70, 110, 180);       // straight up
    Color skyHorizon = Color32(180, 200, 225);  // at eye level
    Color skyBottom = Color32(90, 90, 95);      // straight down
    bool shadows = true;          // the sun casts shadows
    float shadowDistance = 40.0f; // m from the camera; nothing farther casts or receives a shadow
    int shadowMapSize = 2048;     // texels along each side of the sun's depth picture
};

}  // namespace engine
