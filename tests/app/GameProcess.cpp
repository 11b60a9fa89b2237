/*
 * Starts the game with its output sent to two files and follows it until its exit status is
 * collected. Only running() asks the system for that status, and it keeps the answer; Signal, Wait
 * and the destructor go through it, so the child is collected once. Kill merely sends a signal,
 * and a Wait must follow to see the end.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace app::testing {
namespace {

// Inherited entries named in `changes` are dropped first and new values appended after, so no name
// appears twice: with A=0 inherited, the change A to "1" leaves just A=1, and nullopt leaves no A.
std::vector<std::string> ChangedEnvironment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text(*entry);
        if (!changes.contains(text.substr(0, text.find('=')))) entries.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

// The pointers borrow the strings' own storage, so `texts` must outlive them unchanged. The
// closing null marks the end of the list for the spawn call.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// An exit with 3 gives 3; an end by signal 11 gives 139, as a shell reports it.
int ExitCode(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

GameProcess::GameProcess(const GameStart& start, const std::filesystem::path& outputDirectory)
    : output_(outputDirectory) {
    std::vector<std::string> arguments{KUROKUMO_GAME};
    arguments.insert(arguments.end(), start.arguments.begin(), start.arguments.end());
    std::vector<std::string> environment = ChangedEnvironment(start.environment);
    const std::string out = (output_ / "stdout").string();
    const std::string err = (output_ / "stderr").string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failed = posix_spawn(&pid_, KUROKUMO_GAME, &actions, nullptr, Pointers(arguments).data(),
                                   Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error instead of setting errno. Throwing in the constructor means
    // the destructor doesn't run, so nothing waits for a child that was never started.
    if (failed != 0) throw std::runtime_error("cannot start " KUROKUMO_GAME);
}

GameProcess::~GameProcess() {
    if (running()) {
        Kill();
        Wait();
    }
}

bool GameProcess::running() {
    if (status_) return false;
    int status = 0;
    // WNOHANG makes this a poll: waitpid gives 0 while the child runs and its pid once it has
    // ended.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = status;
    return false;
}

void GameProcess::Kill() { Signal(SIGKILL); }

void GameProcess::Signal(int signal) {
    // Once the child is collected, the system may give its pid to another process, so an ended
    // game is sent nothing.
    if (running()) ::kill(pid_, signal);
}

int GameProcess::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (running()) {
        // The loop goes on after the kill, because the status still has to be collected.
        if (std::chrono::steady_clock::now() > deadline) Kill();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ExitCode(*status_);
}

std::string GameProcess::Stderr() const {
    std::ifstream in(output_ / "stderr", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace app::testing
