#pragma once
// Screen effect on a camera: blurs the whole picture.
#include "engine/content/FieldList.h"
#include "engine/core/Component.h"

namespace engine {

class Blur : public Component {
public:
    int iterations = 3;       // more passes, softer picture
    float blurSpread = 0.6f;  // how far each pass reaches, in quarter-size pixels

    static void Describe(FieldList<Blur>& fields) {
        fields.field("iterations", &Blur::iterations).field("blurSpread", &Blur::blurSpread);
    }
};

}  // namespace engine
