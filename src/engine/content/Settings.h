#pragma once
// The game's own settings (addresses and the like): texts by name in the content folder's
// settings.json, read on first use. A missing or damaged file, or a value that is not a text,
// gives one warning and the caller's fallback; the game never stops over a setting.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/EngineService.h"

namespace engine {

class Engine;

class Settings final : public EngineService {
public:
    static constexpr std::string_view kFileName = "settings.json";

    explicit Settings(Engine& engine) : engine_(engine) {}

    std::string GetString(std::string_view key, std::string_view fallback = {});

    // Adds the file's texts over those read so far, so a later file can override an earlier one.
    void Read(const std::filesystem::path& file);

private:
    void ReadContentOnce();

    Engine& engine_;
    bool contentRead_ = false;
    std::unordered_map<std::string, std::string> texts_;
    std::unordered_map<std::string, std::string> notTexts_;  // key -> the file that holds it
};

}  // namespace engine
