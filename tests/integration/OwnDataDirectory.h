#pragma once
// Puts this test process's progress record in a scratch directory of its own, never the player's:
// chosen before any test reads the record, removed after the record's last flush at exit.
#include "engine/prefs/TempDirectory.h"
#include "persistence/Preferences.h"

namespace kurokumo::test {

inline engine::testing::TempDirectory& OwnDataDirectory() {
    static engine::testing::TempDirectory directory;
    return directory;
}

inline const bool kOwnDataDirectory = [] {
    persistence::Preferences::UseDataDirectory(OwnDataDirectory().path());
    return true;
}();

}  // namespace kurokumo::test
