#pragma once
// The persistent key-value store: int, float and string values under UTF-8 keys, kept in one
// JSON file in a data directory. Writes are visible at once and become durable at Save() and
// when the store is destroyed.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceFile.h"

namespace engine {

class PreferenceStore {
  public:
    static constexpr std::string_view kFileName = "preferences.json";
    // A game's settings take a few hundred bytes; anything near this is not ours.
    static constexpr std::size_t kMaxFileBytes = 1 << 20;

    // $XDG_DATA_HOME/kurokumo, else ~/.local/share/kurokumo.
    static std::filesystem::path DefaultDirectory();

    // Reads the file in `directory` if there is one. A damaged or unreadable file, or anything
    // but a regular file of at most kMaxFileBytes, is set aside (kept beside itself under another
    // name) with one warning, and the entries that could be read are saved at once.
    explicit PreferenceStore(std::filesystem::path directory);
    ~PreferenceStore();  // saves pending writes
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or one that holds another type, reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A key or text that is not valid UTF-8, or a float that is not finite, is refused with an
    // error line.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Makes every write so far durable. Returns what failed; the writes stay pending then.
    // Preferences larger than kMaxFileBytes are not written.
    std::optional<std::string> Save();

    const std::filesystem::path& file() const { return file_; }

    // Runs after every file a store has written, for a platform whose files reach lasting storage
    // only on request (the browser's IndexedDB).
    using SavedHook = std::function<void(const std::filesystem::path& file)>;
    static void SetSavedHook(SavedHook hook);

  private:
    void Load();
    void SetAsideDamagedFile(const std::string& problem);
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, PreferenceValue value);

    std::filesystem::path file_;
    PreferenceValues values_;
    bool unsaved_ = false;
};

}  // namespace engine
