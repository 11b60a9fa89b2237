/*
 * Checks that the content root follows an environment variable and otherwise falls back to a
 * directory that really holds the scene list.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/ContentSetup.h"

namespace app {
namespace {

// Leaves KUROKUMO_CONTENT as it found it.
class ContentRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The optional keeps "unset" apart from "set to nothing", so TearDown can restore either.
        if (const char* value = std::getenv("KUROKUMO_CONTENT")) saved_ = value;
    }
    void TearDown() override {
        if (saved_) {
            setenv("KUROKUMO_CONTENT", saved_->c_str(), 1);
        } else {
            unsetenv("KUROKUMO_CONTENT");
        }
    }

private:
    std::optional<std::string> saved_;
};

TEST_F(ContentRootTest, TheEnvironmentOverridesTheSourceTree) {
    setenv("KUROKUMO_CONTENT", "/srv/kurokumo/content", 1);
    EXPECT_EQ(ContentRoot(), "/srv/kurokumo/content");
    // Unset and empty must both fall back, and the variable is read again on each call, not
    // remembered from the first.
    for (const bool empty : {false, true}) {
        if (empty) {
            setenv("KUROKUMO_CONTENT", "", 1);
        } else {
            unsetenv("KUROKUMO_CONTENT");
        }
        EXPECT_TRUE(std::filesystem::is_regular_file(ContentRoot() / "scenes" / "scenes.json")) << ContentRoot();
    }
}

}  // namespace
}  // namespace app
