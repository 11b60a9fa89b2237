/*
 * Builds one copy of the stored tree: objects are created first, then bound, and the rules are
 * checked last, so they judge the bound values.
 */
#include "engine/content/ContentTemplate.h"

#include "engine/content/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject& ContentTemplate::Build(Scene& scene) const {
    Scene::BuildBatch batch(scene);
    TreeBuilder builder(scene);
    GameObject& root = builder.Create(*root_);
    builder.Bind();
    for (const ContentFault& fault : builder.Check()) {
        Log::Error(file_ + ": " + fault.message);
        fault.component->SetEnabled(false);
    }
    return root;
}

}  // namespace engine
