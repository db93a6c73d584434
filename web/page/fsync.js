// fsync() is where the game says a write must last (a save renamed into place,
// a settings transaction committed). In the browser's memory file system it
// does nothing by itself, so here it asks the page to copy the data folder to
// the browser's storage once the current frame is over.
mergeInto(LibraryManager.library, {
  // SDL's browser audio calls these runtime helpers by name from its own
  // script, which the linker does not see: they come in with fsync, always linked.
  fd_sync__deps: ['$autoResumeAudioContext', '$dynCall'],
  fd_sync__sig: 'ii',
  fd_sync: function(fd) {
    if (!FS.getStream(fd)) return {{{ cDefine('EBADF') }}};
    if (Module['hlPersistSoon']) Module['hlPersistSoon']();
    return 0;
  },
});
