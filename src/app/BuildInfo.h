#pragma once
// What this executable is: its version and the commit it was built from.
#include <string>

namespace app {

extern const char* const kVersion;
extern const char* const kCommit;  // "unknown" outside a git checkout; "+changes" when it had edits

// "kurokumo 0.6.0 (commit 1a2b3c4d5e6f)"
std::string VersionText();

}  // namespace app
