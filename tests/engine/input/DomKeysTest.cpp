/*
 * Checks KeyFromDom, which turns a browser key name and location into a KeyCode, or into nullopt
 * when the game has no such key. Each Case row becomes a test of its own that makes one
 * comparison, so covering another key means adding a row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/input/DomKeys.h"

namespace engine {
namespace {

constexpr int kStandard = 0;  // KeyboardEvent.location
// Both Shift keys report the same name, as do both Control and both Alt keys, so the location is
// what tells left from right.
constexpr int kLeft = 1;
constexpr int kRight = 2;

struct Case {
    // Becomes part of the GoogleTest test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    std::string key;
    int location;
    std::optional<KeyCode> expected;
};

class DomKeysTest : public ::testing::TestWithParam<Case> {};

TEST_P(DomKeysTest, GivesTheKeySdlGivesOnTheDesktop) {
    EXPECT_EQ(KeyFromDom(GetParam().key, GetParam().location), GetParam().expected);
}

// The function key rows probe the edges: F1 and F12 are keys, F0 and F13 are not. "F1x" has to be
// refused as a whole, so reading just its leading digits would not do.
INSTANTIATE_TEST_SUITE_P(
    Keys, DomKeysTest,
    ::testing::Values(
        Case{"Letter", "w", kStandard, KeyCode::W},
        // Shift held: the page says "W", the game still hears W (and Shift on its own).
        Case{"CapitalLetterIsTheLetter", "W", kStandard, KeyCode::W},
        Case{"Digit", "3", kStandard, KeyCode::Alpha3}, Case{"Space", " ", kStandard, KeyCode::Space},
        Case{"ArrowUp", "ArrowUp", kStandard, KeyCode::UpArrow},
        Case{"ArrowLeft", "ArrowLeft", kStandard, KeyCode::LeftArrow},
        Case{"Escape", "Escape", kStandard, KeyCode::Escape},
        Case{"Enter", "Enter", kStandard, KeyCode::Return},
        Case{"LeftShift", "Shift", kLeft, KeyCode::LeftShift},
        Case{"RightShift", "Shift", kRight, KeyCode::RightShift},
        Case{"RightControl", "Control", kRight, KeyCode::RightControl},
        Case{"LeftAlt", "Alt", kLeft, KeyCode::LeftAlt}, Case{"F1", "F1", kStandard, KeyCode::F1},
        Case{"F11", "F11", kStandard, KeyCode::F11}, Case{"F12", "F12", kStandard, KeyCode::F12},
        Case{"F13IsNotOurs", "F13", kStandard, std::nullopt},
        Case{"F0IsNotOurs", "F0", kStandard, std::nullopt},
        Case{"FunctionWithTextIsNotOurs", "F1x", kStandard, std::nullopt},
        Case{"LetterFAloneIsF", "f", kStandard, KeyCode::F},
        Case{"UnknownName", "MediaPlayPause", kStandard, std::nullopt},
        Case{"DeadKey", "Dead", kStandard, std::nullopt}, Case{"Empty", "", kStandard, std::nullopt},
        // A character outside the game's keys (not ASCII) is no key.
        Case{"Accented", "\xc3\xa9", kStandard, std::nullopt}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
