#pragma once
// Settings for scattering a template over a terrain by hand; it does nothing in play.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Template;
template <class T>
class FieldList;
}  // namespace engine

namespace kurokumo {

class TerrainRand : public engine::Component {
public:
    const engine::Template* prefab = nullptr;  // what would be scattered
    int count = 1000;
    engine::Vec2 rotationX{0.0f};  // degrees, the random range about each axis
    engine::Vec2 rotationY{0.0f, 360.0f};
    engine::Vec2 rotationZ{0.0f};

    static void Describe(engine::FieldList<TerrainRand>& fields);
};

}  // namespace kurokumo
