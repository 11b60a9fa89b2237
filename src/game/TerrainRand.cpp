/*
 * Binds the scatter settings to their names for content loading; with no Start or Update, the
 * component only holds the values.
 */
#include "game/TerrainRand.h"

#include "engine/content/FieldList.h"

namespace kurokumo {

void TerrainRand::Describe(engine::FieldList<TerrainRand>& fields) {
    fields.field("prefab", &TerrainRand::prefab)
        .field("count", &TerrainRand::count)
        .field("rotationX", &TerrainRand::rotationX)
        .field("rotationY", &TerrainRand::rotationY)
        .field("rotationZ", &TerrainRand::rotationZ);
}

}  // namespace kurokumo
