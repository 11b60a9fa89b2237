/*
 * Finds a template by name, in the loaded map first and otherwise by reading and parsing its file.
 * Parsing can come back into Find through FieldReadContext::LoadTemplate when a field names
 * another template, so loading_ records the names still being read. Load is the same lookup with
 * the reason logged instead of returned.
 */
#include "engine/content/Resources.h"

#include <algorithm>

#include "engine/content/ContentFile.h"
#include "engine/content/DocumentParser.h"
#include "engine/core/Log.h"

namespace engine {

const Template* Resources::Load(std::string_view name) {
    std::string error;
    const ContentTemplate* loaded = Find(name, error);
    if (!loaded) Log::Error("Resources.Load('" + std::string(name) + "'): " + error);
    return loaded;
}

const ContentTemplate* Resources::Find(std::string_view name, std::string& error) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second.get();
    if (!IsPlainContentName(name)) {
        error = "'" + std::string(name) + "' is not a plain resource name";
        return nullptr;
    }
    // If a names b and b names a, loading_ holds a and b here and the error shows "a -> b -> a".
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        std::string chain;
        for (const std::string& link : loading_) chain += link + " -> ";
        error = "templates include each other: " + chain + std::string(name);
        return nullptr;
    }
    const std::filesystem::path file = root_ / "resources" / (std::string(name) + ".json");
    std::string text;
    if (auto failure = ReadContentFile(file, text)) {
        error = *failure;
        return nullptr;
    }
    ContentDocument document;
    loading_.emplace_back(name);
    auto failure = DocumentParser(*this, file.string()).Parse(text, document);
    loading_.pop_back();
    if (!failure && document.roots.size() != 1) {
        failure = file.string() + ": a template holds exactly one root object, not " +
                  std::to_string(document.roots.size());
    }
    if (failure) {
        error = *failure;
        return nullptr;
    }
    // Stored only after success, so a failed name is read again on the next call. Later inserts
    // leave the returned pointer valid.
    auto& slot = loaded_[std::string(name)];
    slot = std::make_unique<ContentTemplate>(std::move(document.roots.front()), file.string());
    return slot.get();
}

}  // namespace engine
