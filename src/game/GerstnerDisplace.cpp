/*
 * Binds no fields, since the component has none for content to set.
 */
#include "game/GerstnerDisplace.h"

#include "engine/content/FieldList.h"

namespace kurokumo {

void GerstnerDisplace::Describe(engine::FieldList<GerstnerDisplace>&) {}

}  // namespace kurokumo
