#pragma once
// Reads the text of a scene or template file into its description tree and checks all of it
// (components, fields, values, prefabs, references) before any object is created, so a bad file
// fails with one line naming the file, the object's path and the field, and builds nothing.
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/ObjectNode.h"

namespace engine {

class Resources;

class DocumentParser {
public:
    DocumentParser(Resources& resources, std::string file) : resources_(resources), file_(std::move(file)) {}

    ReadError Parse(std::string_view text, ContentDocument& out);

private:
    using Json = nlohmann::json;
    using RootIndex = std::unordered_map<std::string_view, const ObjectNode*>;

    std::unique_ptr<ObjectNode> ParseEntry(const Json& entry, const std::string& parentPath, int depth);
    std::unique_ptr<ObjectNode> ParseObject(const Json& entry, const std::string& parentPath, int depth);
    std::unique_ptr<ObjectNode> ParseInstance(const Json& entry, const std::string& parentPath);
    void ApplyOverrides(const Json& overrides, ObjectNode& root, const std::string& path);
    void ApplyOverride(const Json& override, ObjectNode& target, const std::string& path);
    // False when `key` is not an object property.
    bool ParseProperty(const std::string& key, const Json& value, ObjectNode& node, const std::string& path);
    void ParseTransform(const Json& transform, ObjectNode& node, const std::string& path);
    ComponentNode ParseComponent(const Json& entry, const std::string& path);
    void SetField(ComponentNode& component, const std::string& name, const Json& value, const std::string& path);
    void ResolveReferences(const RootIndex& roots, ObjectNode& node, const std::string& path);

    [[noreturn]] void Fail(const std::string& path, const std::string& what) const;

    Resources& resources_;
    std::string file_;
};

}  // namespace engine
