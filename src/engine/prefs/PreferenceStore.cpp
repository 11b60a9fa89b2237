/*
 * Holds the preferences in a map in memory and mirrors that map to one JSON file. The constructor
 * loads the file, setters and deletions change only the map and raise unsaved_, and Save() writes
 * the whole map and lowers the flag once the write has succeeded. A file that could not be read in
 * full is moved away before the recovered entries are written under its name. The saved hook is
 * shared by all stores of the process.
 */
#include "engine/prefs/PreferenceStore.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/prefs/DurableFile.h"

namespace engine {
namespace {

constexpr std::string_view kLogPrefix = "preferences: ";

// A static inside the function is built on first use, so a hook can be set even while other files'
// globals are still being initialised.
PreferenceStore::SavedHook& SavedHookSlot() {
    static PreferenceStore::SavedHook hook;
    return hook;
}

std::filesystem::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives null, which a path must not be built from; the empty path is not
    // absolute, so callers move on to their next choice.
    return value ? std::filesystem::path(value) : std::filesystem::path();
}

// HOME, or where the account says home is when HOME is unset or relative (a service's
// environment), so the save never lands relative to whatever directory the game started in.
std::filesystem::path HomeDirectory() {
    std::filesystem::path home = FromEnvironment("HOME");
    if (home.is_absolute()) return home;
    // getpwuid's result lives in storage that a later call may overwrite, so the directory is
    // copied at once.
    if (const passwd* account = ::getpwuid(::getuid()); account && account->pw_dir) home = account->pw_dir;
    return home;
}

}  // namespace

std::filesystem::path PreferenceStore::DefaultDirectory() {
    // A relative XDG_DATA_HOME is to be ignored, like an unset one.
    const std::filesystem::path dataHome = FromEnvironment("XDG_DATA_HOME");
    if (dataHome.is_absolute()) return dataHome / "kurokumo";
    return HomeDirectory() / ".local" / "share" / "kurokumo";
}

PreferenceStore::PreferenceStore(std::filesystem::path directory) : file_(std::move(directory) / kFileName) {
    Load();
}

PreferenceStore::~PreferenceStore() {
    // A destructor cannot return the failure, so it is logged.
    if (auto error = Save()) Log::Error(std::string(kLogPrefix) + *error);
}

void PreferenceStore::Load() {
    FileRead read = ReadRegularFile(file_, kMaxFileBytes);
    if (read.missing) return;
    ParsedPreferenceFile parsed = ParsePreferenceFile(read.contents);
    // Moved in before the file is set aside, because SetAsideDamagedFile() counts and saves
    // values_.
    values_ = std::move(parsed.values);
    // A failed read is reported ahead of a parse problem, which may merely follow from the text
    // being cut short.
    if (!read.error.empty()) {
        SetAsideDamagedFile(read.error);
    } else if (!parsed.problem.empty()) {
        SetAsideDamagedFile("is damaged (" + parsed.problem + ")");
    }
}

void PreferenceStore::SetAsideDamagedFile(const std::string& problem) {
    const std::string line = std::string(kLogPrefix) + file_.string() + " " + problem + "; ";
    const std::string recovered = std::to_string(values_.size()) + " entries recovered";
    const SetAsideResult aside = SetAside(file_);
    if (!aside.error.empty()) {
        // Saving over it now would destroy the only copy of what could not be read.
        Log::Warning(line + "could not be set aside (" + aside.error + "); " + recovered);
        return;
    }
    // Written back at once: a crash later in the session must not lose what was recovered.
    unsaved_ = true;
    // If this fails, unsaved_ stays true and the next Save() or the destructor tries again.
    const std::optional<std::string> failed = Save();
    Log::Warning(line + "kept as " + aside.keptAs.string() + "; " + recovered +
                 (failed ? ", not saved yet (" + *failed + ")" : ""));
}

template <class T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    // The type must match exactly, with no conversion: a key set to the int 3 gives GetFloat() its
    // default, not 3.0.
    const T* held = std::get_if<T>(&found->second);
    return held ? *held : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // Checked on entry because FormatPreferenceFile() relies on it; a refused write leaves the
    // key's earlier value in place.
    if (!CanStore(key, value)) {
        Log::Error(std::string(kLogPrefix) + "refused a write: keys and texts must be UTF-8, floats finite");
        return;
    }
    // Replaces the type along with the value, so a key that held an int can become a text.
    values_.insert_or_assign(std::string(key), std::move(value));
    unsaved_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Nothing changed, so unsaved_ is left alone and no needless write follows.
    if (found == values_.end()) return;
    values_.erase(found);
    unsaved_ = true;
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    unsaved_ = true;
}

std::optional<std::string> PreferenceStore::Save() {
    if (!unsaved_) return std::nullopt;
    const std::string text = FormatPreferenceFile(values_);
    // The next start would refuse a larger file.
    if (text.size() > kMaxFileBytes) {
        // The limit itself still passes: 1048576 bytes are written, 1048577 are refused and stay
        // pending.
        return "the preferences take " + std::to_string(text.size()) + " bytes, more than the " +
               std::to_string(kMaxFileBytes) + " their file may have";
    }
    if (auto error = WriteFileDurably(file_, text)) return error;
    unsaved_ = false;
    // Runs last so that the hook finds the finished file; calling an empty std::function would
    // throw.
    if (SavedHookSlot()) SavedHookSlot()(file_);
    return std::nullopt;
}

void PreferenceStore::SetSavedHook(SavedHook hook) { SavedHookSlot() = std::move(hook); }

}  // namespace engine
