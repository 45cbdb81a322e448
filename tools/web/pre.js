// Before the game starts: the store folder (where the game keeps progress) lives in the browser's
// storage, read back before main and written out after each save.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('saved-game');
  FS.syncfs(true, function (err) {
    if (err) console.error('the saved game cannot be read', err);
    removeRunDependency('saved-game');
  });
});

(function () {
  var busy = false, again = false;
  Module.storeWrites = 0;
  // one copy at a time; a save during a copy is copied right after it
  Module.saveStore = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.error('the game could not be saved', err);
      else Module.storeWrites++;
      if (again) { again = false; Module.saveStore(); }
    });
  };
})();

// a page put away or closed right after a save still keeps it
addEventListener('pagehide', function () { Module.saveStore(); });
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module.saveStore();
});
