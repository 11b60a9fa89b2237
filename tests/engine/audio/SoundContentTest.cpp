/*
 * Checks the sound files in the content folder. Each .wav there must load, be mono at 22050 Hz and
 * keep to a length limit, and the names on disk must equal those in the README. A sound added,
 * removed or renamed without its README entry therefore fails the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

const std::filesystem::path kSounds = std::filesystem::path(KUROKUMO_SOURCE_DIR) / "content" / "sounds";

// The files the README's table lists, in backticks.
std::set<std::string> ListedSounds() {
    // If the README cannot be opened the text stays empty, no names are found and the comparison
    // in the test fails.
    std::ifstream readme(kSounds / "README.md");
    std::stringstream text;
    text << readme.rdbuf();
    const std::string content = text.str();
    std::set<std::string> listed;
    // Only lower-case letters, digits and underscores match, so a file named otherwise can never
    // count as listed. The group leaves out the backticks.
    const std::regex name("`([a-z0-9_]+\\.wav)`");
    for (auto it = std::sregex_iterator(content.begin(), content.end(), name); it != std::sregex_iterator(); ++it)
        listed.insert((*it)[1]);
    return listed;
}

TEST(SoundContent, EveryFileLoadsIsShortMonoAndListed) {
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        if (entry.path().extension() != ".wav") continue;
        present.insert(entry.path().filename().string());
        SCOPED_TRACE(entry.path().filename().string());
        const AudioClipLoad loaded = AudioClip::Load(entry.path());
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_EQ(loaded.clip->channels(), 1);
        EXPECT_EQ(loaded.clip->sampleRate(), 22050);
        EXPECT_LE(loaded.clip->length(), entry.path().stem() == "music_loop" ? 30.0 : 1.0);
    }
    // Without this, an empty folder and an empty list would compare as equal.
    EXPECT_FALSE(present.empty());
    EXPECT_EQ(present, ListedSounds());
}

}  // namespace
}  // namespace engine
