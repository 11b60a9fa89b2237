/*
 * Joins the program's name, version and commit into one line.
 */
#include "app/BuildInfo.h"

namespace app {

std::string VersionText() { return std::string("kurokumo ") + kVersion + " (commit " + kCommit + ")"; }

}  // namespace app
