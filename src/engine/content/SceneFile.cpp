/*
 * Turns a scene file into live objects in stages: parse, create, bind, check. A read or parse
 * error returns before the scene is touched. A broken field rule shows up only after the objects
 * exist, so they are destroyed again.
 */
#include "engine/content/SceneFile.h"

#include "engine/content/ContentFile.h"
#include "engine/content/DocumentParser.h"
#include "engine/content/TreeBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

ReadError LoadSceneFile(Scene& scene, Resources& resources, const std::filesystem::path& file) {
    std::string text;
    if (auto error = ReadContentFile(file, text)) return error;
    return LoadSceneText(scene, resources, file.string(), text);
}

ReadError LoadSceneText(Scene& scene, Resources& resources, const std::string& file, std::string_view text) {
    ContentDocument document;
    if (auto error = DocumentParser(resources, file).Parse(text, document)) return error;
    Scene::BuildBatch batch(scene);
    TreeBuilder builder(scene);
    std::vector<GameObject*> built;
    for (const auto& root : document.roots) built.push_back(&builder.Create(*root));
    // Waits until each root exists, because a reference may lead from one root into another.
    builder.Bind();
    const std::vector<ContentFault> faults = builder.Check();
    if (faults.empty()) return std::nullopt;
    // Gone before the batch ends, so nothing of the file ever wakes; destroys the scene had queued
    // go with it.
    for (GameObject* root : built) scene.Destroy(*root);
    scene.FlushDestroys(scene.engine().gameTime());
    // Only the first fault is reported, even when Check found several.
    return file + ": " + faults.front().message;
}

}  // namespace engine
