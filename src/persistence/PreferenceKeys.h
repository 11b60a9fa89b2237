#pragma once
// Every key the game stores. Earlier runs' data must keep reading the same way, so the texts
// (case included) and the types never change.
#include "persistence/PreferenceKey.h"

namespace persistence::keys {

// Progress, mirrored in memory by Preferences; nothing else writes these.
inline constexpr IntKey kLevel{"level", 1};
inline constexpr IntKey kLevelUnlock{"levelUnlock", 1};
inline constexpr IntKey kScore{"score", 0};
inline constexpr IntKey kRateUs{"rateUs", 1};
inline constexpr IntKey kSwordSelected{"swordSelected", 1};
inline constexpr IntKey kSword1Unlock{"sword1Unlock", 0};
inline constexpr IntKey kSword2Unlock{"sword2Unlock", 0};
inline constexpr IntKey kControl{"control", 1};

// Settings and level flags, read and written directly by key.
// 1 easy, 2 medium, 3 hard. The options panel shows easy for a missing key; the hero's health
// reads 0, which keeps the health his scene gives him.
inline constexpr IntKey kDifficultyForOptions{"Difficulty", 1};
inline constexpr IntKey kDifficultyForPlayer{"Difficulty", 0};
inline constexpr FloatKey kMusicValue{"MusicValue", 1.0f};
// Full volume for every reader: a level started without the main menu must not be silent.
inline constexpr FloatKey kFxValue{"FxValue", 1.0f};
// 4 while level 4's hazard waves may spawn.
inline constexpr IntKey kLevel4{"level4", 0};
// 1 once the second sword cell is unlocked by finishing a level.
inline constexpr IntKey kSwordUnlockLevel1{"swordunlocklvl1", 0};

}  // namespace persistence::keys
