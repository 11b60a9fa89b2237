/*
 * Registers Back under the name "Back", so it can be called by name to hide hintImage.
 */
#include "menus/back.h"

#include "engine/content/FieldList.h"
#include "menus/MenuActions.h"

namespace kurokumo {

back::back() { RegisterCall("Back", [this] { Back(); }); }

void back::Describe(engine::FieldList<back>& fields) { fields.field("hintImage", &back::hintImage); }

void back::Back() { SetShown(hintImage, false); }

}  // namespace kurokumo
