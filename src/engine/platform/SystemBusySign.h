#pragma once
// The system's sign that the game is busy: the wait cursor on a desktop, on the page in the
// browser build (web/WebSystemBusySign.cpp takes this file's place there).

namespace engine {

void ShowSystemBusySign(bool shown);

}  // namespace engine
