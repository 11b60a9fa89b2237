/*
 * Checks which addresses Application::OpenUrl passes to the browser callback, that Quit reaches
 * the engine, and how LaunchProgram starts a child process. The fixture swaps the browser for a
 * recorder, so the URL tests open nothing and can compare what was handed over. The launcher tests
 * start a real program and look at its exit status and the file it leaves.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/ProcessLauncher.h"

namespace engine {
namespace {

class OpenUrlTest : public ::testing::Test {
protected:
    OpenUrlTest() {
        app.SetBrowser([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // Must stay declared before app, which is a reference to a service fetched from this engine
    // during member initialisation.
    Engine engine;
    Application& app = engine.Service<Application>();
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, RefusesAnythingButAPlainWebAddress) {
    const char* refused[] = {"",
                             "ftp://example.com/file",
                             "file:///etc/passwd",
                             "javascript:alert(1)",
                             "mailto:someone@example.com",
                             "--help",
                             " http://example.com",
                             "http://",
                             "https:///no-host",
                             "http://example.com/a b",
                             "http://example.com/\nforged line",
                             "http://example.com/\t"};
    for (const char* url : refused) {
        // A fresh capture for each address, so the message must come from this refusal and not an
        // earlier one.
        Log::Capture log;
        EXPECT_FALSE(app.OpenUrl(url)) << url;
        EXPECT_TRUE(log.Contains("refusing to open")) << url;
        // One address contains a line break; logged raw, it would pass for a separate log entry.
        for (const auto& line : log.lines()) EXPECT_EQ(line.text.find('\n'), std::string::npos);
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(OpenUrlTest, HandsWebAddressesToTheBrowserUnchanged) {
    EXPECT_TRUE(app.OpenUrl("https://example.com/store?id=kurokumo&x=$(rm)"));
    // The scheme is matched whatever its case, yet the address is handed on in its original
    // spelling.
    EXPECT_TRUE(app.OpenUrl("HTTP://Example.com"));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/store?id=kurokumo&x=$(rm)", "HTTP://Example.com"}));
}

TEST_F(OpenUrlTest, QuitAsksTheEngineToStop) {
    app.Quit();
    EXPECT_TRUE(engine.quitRequested());
}

TEST(ProcessLauncherTest, PassesArgumentsVerbatimWithoutAShell) {
    // The process id keeps test runs going on at the same time apart; the removal below clears
    // what an earlier run with the same id left behind.
    const auto dir = std::filesystem::temp_directory_path() / ("kurokumo-launch-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // A shell would split this at the semicolon and run the substitutions. Passed verbatim, it is
    // one file name.
    const std::string name = "a;b $(echo c) `d`";
    const auto child = LaunchProgram("touch", {(dir / name).string()});
    ASSERT_TRUE(child);
    int status = 0;
    // Waits for the child to finish before looking for its file, and reaps it.
    ASSERT_EQ(waitpid(*child, &status, 0), *child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(std::filesystem::exists(dir / name));
    // Exactly one entry shows that the name was not broken into several arguments.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(dir);
}

TEST(ProcessLauncherTest, AMissingProgramIsReported) {
    Log::Capture log;
    EXPECT_FALSE(LaunchProgram("kurokumo-no-such-program", {}));
    EXPECT_TRUE(log.Contains("cannot start kurokumo-no-such-program"));
}

}  // namespace
}  // namespace engine
