#pragma once
// A button's handler that starts a rewarded video: content names it as ["Object", "showVideo"].
#include "engine/core/Component.h"

namespace kurokumo {

class adScript : public engine::Component {
public:
    adScript();

    void showVideo();
};

}  // namespace kurokumo
