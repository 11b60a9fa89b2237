/*
 * Starts a program with posix_spawnp and gives back its id without waiting; a started child stays
 * a zombie until someone waits for it, which ReapInBackground does on a detached thread.
 */
#include "engine/platform/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

std::optional<pid_t> LaunchProgram(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<std::string> owned{program};
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of `owned`, which must stay unchanged until the spawn.
    for (std::string& argument : owned) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // The error number is returned, not left in errno.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (failed != 0) {
        Log::Error("cannot start " + program + ": " + std::strerror(failed));
        return std::nullopt;
    }
    return child;
}

void ReapInBackground(pid_t child) {
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

}  // namespace engine
