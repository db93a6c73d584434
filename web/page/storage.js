// The data folder (/data) lives in the browser's storage (IndexedDB). It is
// read back before main() runs; after every durable write the game makes
// (fsync), the changed files are copied there in one transaction, so a reload
// finds the family as it was last saved. Runs inside the module, before it.
(function() {
  var DATA = '/data';
  var busy = false, again = false;
  Module['hlPersisted'] = 0;  // how many copies to storage have finished
  Module['hlPersistError'] = '';

  // Set when the storage could not be read at start: copying the folder back
  // then would delete the family the storage still holds.
  var unreadable = false;

  // Callers waiting for the copy that covers their writes.
  var waiting = [], waitingNext = [];

  function persist(done) {
    if (unreadable) {
      if (done) done('the browser storage could not be read at start');
      return;
    }
    if (busy) {
      again = true;
      if (done) waitingNext.push(done);
      return;
    }
    busy = true;
    if (done) waiting.push(done);
    FS.syncfs(false, function(err) {
      busy = false;
      if (err) {
        // A full or refused storage: the game's own files are whole in memory
        // and go with the next copy; the player is told the last one failed.
        Module['hlPersistError'] = String(err);
        console.error('hearthline: cannot write the browser storage: ' + err);
        if (Module['hlStorageWriteFailed']) Module['hlStorageWriteFailed'](String(err));
      } else {
        if (Module['hlPersistError'] && Module['hlStorageWriteMended']) Module['hlStorageWriteMended']();
        Module['hlPersistError'] = '';
        Module['hlPersisted']++;
      }
      var finished = waiting;
      waiting = waitingNext;
      waitingNext = [];
      finished.forEach(function(f) { f(err || null); });
      if (again) { again = false; persist(); }
    });
  }
  // Writes come in bursts (a temporary file, its rename, the folder): one copy
  // once the frame that made them is over.
  var scheduled = false;
  Module['hlPersistSoon'] = function() {
    if (scheduled) return;
    scheduled = true;
    setTimeout(function() { scheduled = false; persist(); }, 0);
  };
  // persist(done): copies now (after the copy under way); done(error or null).
  Module['hlPersistNow'] = persist;
  Module['hlPersistIdle'] = function() { return !busy && !scheduled && !again; };

  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    // One tab plays the family at a time: a second would overwrite the first's saves.
    if (navigator.locks) {
      addRunDependency('hl-lock');
      navigator.locks.request('hearthline-data', {ifAvailable: true}, function(lock) {
        if (!lock) {
          if (Module['hlBusyElsewhere']) Module['hlBusyElsewhere']();
          return;  // the game never starts in this tab
        }
        removeRunDependency('hl-lock');
        return new Promise(function() {});  // held until the tab closes
      });
    }
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency('hl-data');
    FS.syncfs(true, function(err) {
      if (err) {
        // The game still starts, on an empty folder, and nothing goes back.
        unreadable = true;
        Module['hlPersistError'] = String(err);
        console.error('hearthline: cannot read the browser storage: ' + err);
        if (Module['hlStorageUnreadable']) Module['hlStorageUnreadable']();
      }
      removeRunDependency('hl-data');
    });
  });
})();
