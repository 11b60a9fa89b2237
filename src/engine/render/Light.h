#pragma once
// The sun: a directional light shining along its object's +z. The scene uses the first enabled one.
#include "engine/content/FieldList.h"
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color32(255, 244, 214);
    float intensity = 1.0f;  // multiplies the colour

    static void Describe(FieldList<Light>& fields) {
        fields.field("color", &Light::color).field("intensity", &Light::intensity);
    }
};

}  // namespace engine
