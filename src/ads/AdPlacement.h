#pragma once
// The places in the game that ask for an ad, so the log and a network's reports can tell them apart.
#include <string_view>

namespace kurokumo {

enum class AdPlacement {
    Unnamed,        // a caller that did not say
    AppStart,       // the banner, once per run
    Pause,          // the pause button
    GameOver,       // the game-over screen of a deadly surface
    LevelComplete,  // the level-complete screen
    HelpClosed,     // leaving the help screen
    OptionsClosed,  // closing the options panel
    Idle,           // no touch for a while
    MainMenuVideo,  // the main menu's ad button
    VideoButton,    // a rewarded-video button in a scene
};

std::string_view NameOf(AdPlacement placement);

}  // namespace kurokumo
