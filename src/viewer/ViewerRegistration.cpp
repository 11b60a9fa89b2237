/*
 * Registers ClipViewer with the component registry under the type name that scene files use.
 */
#include "viewer/ViewerRegistration.h"

#include "engine/content/ComponentRegistry.h"
#include "viewer/ClipViewer.h"

namespace kurokumo {

void RegisterViewerComponents(engine::ComponentRegistry& registry) { registry.Register<ClipViewer>("ClipViewer"); }

}  // namespace kurokumo
