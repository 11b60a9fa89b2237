#pragma once
// Starts the machine clip of level 4 on its clip player.
#include "engine/core/Component.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class stopAnimation : public engine::Component {
public:
    static constexpr const char* kClip = "4th level 2nd animation";

    void Start() override;

    static void Describe(engine::FieldList<stopAnimation>& fields);
};

}  // namespace kurokumo
