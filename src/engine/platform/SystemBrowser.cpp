/*
 * Launches xdg-open and reaps it in the background; true means only that it started.
 */
#include "engine/platform/SystemBrowser.h"

#include "engine/platform/ProcessLauncher.h"

namespace engine {

bool OpenInSystemBrowser(const std::string& url) {
    const auto child = LaunchProgram("xdg-open", {url});
    if (child) ReapInBackground(*child);
    return child.has_value();
}

}  // namespace engine
