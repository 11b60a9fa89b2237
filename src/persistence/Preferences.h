#pragma once
// The player's progress: eight values mirrored from the preference store. Setting any of them
// writes all eight back and flushes the store.
#include <filesystem>

#include "engine/prefs/PreferenceStore.h"

namespace persistence {

class Preferences {
  public:
    static constexpr int kSwordCount = 4;

    // The process-wide record, created and loaded on first use. Its store lives in the directory
    // given to UseDataDirectory, else in PreferenceStore::DefaultDirectory(), and is flushed at exit.
    static Preferences& Instance();
    // Makes Instance() return `record` (a test's own, over a store in a scratch folder) until
    // called again with nullptr.
    static void Replace(Preferences* record);
    // Only before the first Instance().
    static void UseDataDirectory(std::filesystem::path directory);
    // Where the store lives, and everything else the game writes unasked.
    static std::filesystem::path DataDirectory();

    explicit Preferences(engine::PreferenceStore& store);  // loads
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // The store behind the record, for the keys that components read and write directly.
    engine::PreferenceStore& store() { return store_; }

    void Load();
    void Save();
    // Flushes the store, then re-reads the record. Nothing is deleted.
    void Reset();

    int Level() const { return level_; }
    int LevelUnlock() const { return levelUnlock_; }
    int Score() const { return score_; }
    int RateUs() const { return rateUs_; }
    // A stored sword outside 1..kSwordCount reads as sword 1, so it can index the sword lists.
    int SwordSelected() const;
    int Sword1Unlock() const { return sword1Unlock_; }
    int Sword2Unlock() const { return sword2Unlock_; }
    // Held in memory only: a restart reads 0.
    int SortPanelUnlock() const { return sortPanelUnlock_; }
    int Control() const { return control_; }

    void SetLevel(int value) { Set(level_, value); }
    void SetLevelUnlock(int value) { Set(levelUnlock_, value); }
    void SetScore(int value) { Set(score_, value); }
    void SetRateUs(int value) { Set(rateUs_, value); }
    void SetSwordSelected(int value) { Set(swordSelected_, value); }
    void SetSword1Unlock(int value) { Set(sword1Unlock_, value); }
    void SetSword2Unlock(int value) { Set(sword2Unlock_, value); }
    void SetSortPanelUnlock(int value) { Set(sortPanelUnlock_, value); }
    void SetControl(int value) { Set(control_, value); }

  private:
    void Set(int& field, int value);
    void Flush();

    engine::PreferenceStore& store_;
    int level_ = 1;
    int levelUnlock_ = 1;
    int score_ = 0;
    int rateUs_ = 1;
    int swordSelected_ = 1;
    int sword1Unlock_ = 0;
    int sword2Unlock_ = 0;
    int sortPanelUnlock_ = 0;
    int control_ = 1;
};

}  // namespace persistence
