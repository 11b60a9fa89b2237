#pragma once
// The kurokumo executable run as a child process, its output kept in files, so tests can see how
// the real game starts, fails and survives a kill.
#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::testing {

struct GameStart {
    std::vector<std::string> arguments;
    // Changes to the test's own environment: a value sets the variable, nullopt removes it.
    std::map<std::string, std::optional<std::string>> environment;
};

class GameProcess {
  public:
    // Starts the game; its stdout and stderr go to `outputDirectory`/stdout and /stderr.
    GameProcess(const GameStart& start, const std::filesystem::path& outputDirectory);
    ~GameProcess();  // kills a game still running
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool running();
    void Kill();
    void Signal(int signal);
    // The exit code, or 128 + the signal that ended it; a game still running after a minute is
    // killed, so a hang fails the test instead of stalling it.
    int Wait();

    std::string Stderr() const;

  private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path output_;
};

}  // namespace app::testing
