#include "engine/content/SceneFile.h"

#include "engine/content/ContentFile.h"
#include "engine/content/DocumentParser.h"
#include "engine/content/TreeBuilder.h"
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
    for (const auto& root : document.roots) builder.Create(*root);
    builder.Bind();
    return std::nullopt;
}

}  // namespace engine
