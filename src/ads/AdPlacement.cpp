/*
 * Turns a placement into the short text that logs and ad screens show for it.
 */
#include "ads/AdPlacement.h"

namespace kurokumo {

std::string_view NameOf(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::Unnamed: return "unnamed";
        case AdPlacement::AppStart: return "app start";
        case AdPlacement::Pause: return "pause";
        case AdPlacement::GameOver: return "game over";
        case AdPlacement::LevelComplete: return "level complete";
        case AdPlacement::HelpClosed: return "help closed";
        case AdPlacement::OptionsClosed: return "options closed";
        case AdPlacement::Idle: return "idle";
        case AdPlacement::MainMenuVideo: return "main menu video";
        case AdPlacement::VideoButton: return "video button";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler that
    // checks switches over enums can point out a placement added without a name.
    return "unnamed";
}

}  // namespace kurokumo
