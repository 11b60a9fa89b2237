// Mounts the game's data folder on IndexedDB and fills it from there before main() runs, so the
// preference store finds what an earlier visit saved. The folder is engine::kBrowserDataDirectory.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const folder = "/kurokumo-data";
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("kurokumo-storage");
  FS.syncfs(true, (error) => {
    // Without IndexedDB (a private window may refuse it) the game runs and forgets at the end.
    if (error) console.warn("preferences: the browser's storage could not be read: " + error);
    removeRunDependency("kurokumo-storage");
  });
});
