#pragma once
// Screen effect on a camera: each frame keeps blurAmount of the frames before it.
#include "engine/content/FieldList.h"
#include "engine/core/Component.h"

namespace engine {

class MotionBlur : public Component {
public:
    float blurAmount = 0.8f;  // 0 = no blur, kept below 0.92 when drawn so the picture still moves

    static void Describe(FieldList<MotionBlur>& fields) { fields.field("blurAmount", &MotionBlur::blurAmount); }
};

}  // namespace engine
