#pragma once
// The two ways the game runs: in a window with sound and devices, or headless for tests and CI.
#include "app/CommandLine.h"

namespace app {

int RunHeadless(const CommandLine& options);
int RunWindowed(const CommandLine& options);

}  // namespace app
