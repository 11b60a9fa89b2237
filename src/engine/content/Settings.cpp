/*
 * Looks up text settings, reading the content root's settings file no later than the first lookup.
 * Each key read goes into one of two maps: texts_ for strings, notTexts_ for other values, with
 * the file to name in a later warning. An unreadable or malformed file costs a warning and leaves
 * the stored settings as they were.
 */
#include "engine/content/Settings.h"

#include <nlohmann/json.hpp>

#include "engine/content/ContentFile.h"
#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    ReadContentOnce();
    const std::string name(key);
    if (auto found = texts_.find(name); found != texts_.end()) return found->second;
    if (auto wrong = notTexts_.find(name); wrong != notTexts_.end()) {
        Log::Warning(wrong->second + ": setting '" + name + "' is not a text; using its default");
        notTexts_.erase(wrong);  // said once
    }
    return std::string(fallback);
}

void Settings::Read(const std::filesystem::path& file) {
    std::string text;
    if (auto error = ReadContentFile(file, text)) {
        Log::Warning(*error + "; the settings keep their defaults");
        return;
    }
    const nlohmann::json values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) {
        Log::Warning(file.string() + ": expected a JSON object of settings; the settings keep their defaults");
        return;
    }
    for (const auto& [key, value] : values.items()) {
        if (const auto* setting = value.get_ptr<const std::string*>()) {
            // A key sits in one map at a time, so a value read later replaces an earlier one even
            // when its kind differs.
            texts_[key] = *setting;
            notTexts_.erase(key);
        } else {
            texts_.erase(key);
            notTexts_[key] = file.string();
        }
    }
}

void Settings::ReadContentOnce() {
    if (contentRead_) return;
    // Set before reading, so a failed read is not tried again on each lookup.
    contentRead_ = true;
    Read(engine_.Service<Resources>().contentRoot() / kFileName);
}

}  // namespace engine
