#include "engine/prefs/web/IndexedDbSync.h"

#include <emscripten.h>

#include "engine/prefs/PreferenceStore.h"

namespace engine {
namespace {

// A save while a sync runs is taken by one more sync when it ends, so none is lost and no two
// overlap. Module.kurokumoStorage.busy is false once everything saved has reached IndexedDB.
// clang-format off
EM_JS(void, kurokumo_sync_to_indexeddb, (), {
    const storage = Module.kurokumoStorage || (Module.kurokumoStorage = {busy: false, again: false});
    if (storage.busy) {
        storage.again = true;
        return;
    }
    storage.busy = true;
    const sync = () => FS.syncfs(false, (error) => {
        if (error) console.error("preferences: not kept in the browser's storage: " + error);
        if (storage.again) {
            storage.again = false;
            sync();
        } else {
            storage.busy = false;
        }
    });
    sync();
});
// clang-format on

}  // namespace

void SyncSavesToIndexedDb() {
    PreferenceStore::SetSavedHook([](const std::filesystem::path&) { kurokumo_sync_to_indexeddb(); });
}

}  // namespace engine
