#pragma once
// Templates loaded by name from <content root>/resources/NAME.json (a content file with exactly
// one root object), read once and kept. Also holds the component registry that every content
// file is read against.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/EngineService.h"

namespace engine {

class Engine;

class Resources final : public EngineService {
public:
    explicit Resources(Engine&) {}

    ComponentRegistry& registry() { return registry_; }
    const ComponentRegistry& registry() const { return registry_; }

    // Holds "scenes/" and "resources/"; templates already loaded stay as they are.
    void SetContentRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& contentRoot() const { return root_; }

    // The named template, or null with the reason in the log.
    const Template* Load(std::string_view name);
    // The named template, or null with the reason in `error`.
    const ContentTemplate* Find(std::string_view name, std::string& error);

private:
    ComponentRegistry registry_;
    std::filesystem::path root_{"content"};
    std::map<std::string, std::unique_ptr<ContentTemplate>, std::less<>> loaded_;
    std::vector<std::string> loading_;  // the chain of templates being read, to catch cycles
};

}  // namespace engine
