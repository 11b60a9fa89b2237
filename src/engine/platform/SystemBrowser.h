#pragma once
// Shows an address in the system's browser: xdg-open on the desktop, a new tab in the browser
// build (web/WebSystemBrowser.cpp takes this file's place there).
#include <string>

namespace engine {

// False when it could not be started or the browser refused. Application lets only http(s)
// addresses through to here.
bool OpenInSystemBrowser(const std::string& url);

}  // namespace engine
