/*
 * Names the states that decide which pause, resume and win calls take effect, and gives each one
 * as text.
 */
#pragma once
// Where a level's flow stands.
namespace kurokumo {

enum class GameFlow { Intro, Playing, Paused, GameOver, LevelComplete };

inline const char* NameOf(GameFlow flow) {
    switch (flow) {
        case GameFlow::Intro: return "Intro";
        case GameFlow::Playing: return "Playing";
        case GameFlow::Paused: return "Paused";
        case GameFlow::GameOver: return "GameOver";
        case GameFlow::LevelComplete: return "LevelComplete";
    }
    // Reached by a value outside the enumerators, such as a cast integer.
    return "?";
}

}  // namespace kurokumo
