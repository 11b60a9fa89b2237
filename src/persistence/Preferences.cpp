/*
 * Mirrors eight stored values in memory and writes them through on every change. Instance returns
 * a replacement if one is set; otherwise it builds the store and then the record, whose
 * constructor loads it. Reads come from memory, so a value written straight to the store under one
 * of these keys is seen only after Load or Reset, and the next Save overwrites it.
 */
#include "persistence/Preferences.h"

#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "persistence/PreferenceKeys.h"

namespace persistence {
namespace {

// Members go in reverse at exit: the record first, then the store, which flushes.
struct SharedRecord {
    std::optional<std::filesystem::path> directory;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<Preferences> preferences;
    // Not owned: whoever calls Replace keeps the record alive until the replacement is taken back.
    Preferences* replacement = nullptr;
};

SharedRecord& Shared() {
    static SharedRecord shared;
    return shared;
}

}  // namespace

Preferences& Preferences::Instance() {
    SharedRecord& shared = Shared();
    if (shared.replacement) return *shared.replacement;
    if (!shared.preferences) {
        // The store comes first, because the record keeps a reference to it and reads from it in
        // its constructor.
        shared.store = std::make_unique<engine::PreferenceStore>(DataDirectory());
        shared.preferences = std::make_unique<Preferences>(*shared.store);
    }
    return *shared.preferences;
}

void Preferences::Replace(Preferences* record) { Shared().replacement = record; }

void Preferences::UseDataDirectory(std::filesystem::path directory) {
    assert(!Shared().preferences && "the data directory is chosen before the record is first used");
    Shared().directory = std::move(directory);
}

std::filesystem::path Preferences::DataDirectory() {
    return Shared().directory.value_or(engine::PreferenceStore::DefaultDirectory());
}

Preferences::Preferences(engine::PreferenceStore& store) : store_(store) {
    Load();
}

void Preferences::Load() {
    level_ = Read(store_, keys::kLevel);
    levelUnlock_ = Read(store_, keys::kLevelUnlock);
    score_ = Read(store_, keys::kScore);
    rateUs_ = Read(store_, keys::kRateUs);
    control_ = Read(store_, keys::kControl);
    swordSelected_ = Read(store_, keys::kSwordSelected);
    sword1Unlock_ = Read(store_, keys::kSword1Unlock);
    sword2Unlock_ = Read(store_, keys::kSword2Unlock);
}

void Preferences::Save() {
    Write(store_, keys::kLevel, level_);
    Write(store_, keys::kLevelUnlock, levelUnlock_);
    Write(store_, keys::kScore, score_);
    Write(store_, keys::kRateUs, rateUs_);
    Write(store_, keys::kControl, control_);
    Write(store_, keys::kSwordSelected, swordSelected_);
    Write(store_, keys::kSword1Unlock, sword1Unlock_);
    Write(store_, keys::kSword2Unlock, sword2Unlock_);
    Flush();
}

void Preferences::Reset() {
    Flush();
    Load();
}

int Preferences::SwordSelected() const {
    // With four swords a stored 0 or 5 reads as 1 and a 4 stays 4. The field keeps the raw value,
    // so Save writes it back unchanged.
    return swordSelected_ >= 1 && swordSelected_ <= kSwordCount ? swordSelected_ : 1;
}

// The field is one of the record's own members, so Save already sees the new value.
// sortPanelUnlock_ comes through here too, though Save has no key for it.
void Preferences::Set(int& field, int value) {
    field = value;
    Save();
}

void Preferences::Flush() {
    // A failure is only logged; memory keeps the new value and the next setter tries again.
    if (auto error = store_.Save()) engine::Log::Error("preferences: progress not saved: " + *error);
}

}  // namespace persistence
