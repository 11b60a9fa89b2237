#pragma once
// The progress record a component works with: the one it was given (tests), else the process's.
#include "persistence/Preferences.h"

namespace kurokumo {

inline persistence::Preferences& ProgressOf(persistence::Preferences* given) {
    return given ? *given : persistence::Preferences::Instance();
}

}  // namespace kurokumo
