#pragma once
// The browser keeps the game's data folder in IndexedDB through Emscripten's IDBFS. The folder is
// mounted and filled from IndexedDB before the game starts (IndexedDbMount.js, linked with the
// page); from then on every file the preference store writes, with its usual crash-safe write, is
// copied back to IndexedDB at once, in one IndexedDB transaction, so a reload finds the old file
// or the new one.
namespace engine {

// The folder that the page mounts.
inline constexpr const char* kBrowserDataDirectory = "/kurokumo-data";

// Has each preference store save followed by a sync to IndexedDB.
void SyncSavesToIndexedDb();

}  // namespace engine
