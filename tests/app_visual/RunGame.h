#pragma once
// Starts the game built with the tests and waits for it.
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

namespace visual {

// Exit code of the game run with `arguments`, or -1 if it could not be started.
inline int RunGame(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), KUROKUMO_GAME);
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, KUROKUMO_GAME, nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace visual
