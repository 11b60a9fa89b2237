#pragma once
// Starts a program directly, never through a shell, so its arguments are passed exactly as given.
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {

// `program` is looked up on PATH. Gives the child's id, or none (said in the log) when it could
// not start.
std::optional<pid_t> LaunchProgram(const std::string& program, const std::vector<std::string>& arguments);
// Collects the child's exit in the background so it leaves no zombie.
void ReapInBackground(pid_t child);

}  // namespace engine
