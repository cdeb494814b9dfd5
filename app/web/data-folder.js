// The page's side of the game's data folder (prepended to the game's script).
//
// Before the game starts, the page takes the progress lock (the Web Locks API: one tab of this
// browser owns the progress at a time, as one process owns the data folder on the desktop; a second
// tab says so and waits for the first to close), mounts the data folder on IndexedDB and loads it.
// The game keeps its files in memory and, after each durable write, asks for them to be written back
// (Module.vexaloCommitData, called from platform/storage/BrowserStorage.cpp).
if (!Module['ENVIRONMENT_IS_PTHREAD']) {
  /** The folder the game keeps its progress and settings in. */
  var vexaloDataFolder = '/vexalo-data';
  Module['arguments'] = ['--data-dir', vexaloDataFolder];

  // Shows `text` over the game (nothing: hides the box); a message that is not a loading note also
  // goes to the console.
  var vexaloShow = function(text, note) {
    var box = document.getElementById('vexalo-message');
    if (box) {
      box.textContent = text;
      box.hidden = !text;
    }
    if (text && !note) console.warn('vexalo: ' + text);
  };

  // Takes the lock (waiting, with a message, while another tab holds it) and calls `then`; the lock
  // is held until the page goes away.
  var vexaloTakeLock = function(then) {
    var keep = function() {
      vexaloShow('Loading…', true);
      then();
      return new Promise(function() {});
    };
    navigator.locks.request('vexalo-progress', {ifAvailable: true}, function(lock) {
      if (lock) return keep();
      vexaloShow('Vexalo is already open in another tab or window of this browser, and only one can keep ' +
                 'your progress. Close it there and the game starts here.');
      navigator.locks.request('vexalo-progress', keep);
      return undefined;
    });
  };

  // Writing the folder back: one write at a time; requests meanwhile make one more write after it.
  var vexaloCommit = {running: false, again: false, failed: ''};
  Module['vexaloCommitData'] = function() {
    if (vexaloCommit.running) {
      vexaloCommit.again = true;
      return;
    }
    vexaloCommit.running = true;
    FS.syncfs(false, function(error) {
      vexaloCommit.running = false;
      if (error) {
        vexaloShow('Your progress could not be kept in this browser\'s storage (' + error + '); the game ' +
                   'tries again with the next save.');
      } else if (vexaloCommit.failed) {
        vexaloShow('');  // a later write went through: what was lost is kept now
      }
      vexaloCommit.failed = error ? String(error) : '';
      if (vexaloCommit.again) {
        vexaloCommit.again = false;
        Module['vexaloCommitData']();
      }
    });
  };
  /** True when every write the game asked for has reached the browser's storage. */
  Module['vexaloDataSaved'] = function() {
    return !vexaloCommit.running && !vexaloCommit.again && !vexaloCommit.failed;
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], function() {
    if (!self.crossOriginIsolated || !navigator.locks) {
      vexaloShow('This page was served without the headers the game needs (cross-origin isolation, on https ' +
                 'or localhost): serve it with scripts/web-serve.');
      addRunDependency('vexalo-data');  // never met: the game does not start
      return;
    }
    addRunDependency('vexalo-data');
    vexaloTakeLock(function() {
      FS.mkdir(vexaloDataFolder);
      FS.mount(IDBFS, {}, vexaloDataFolder);
      FS.syncfs(true, function(error) {
        if (error) {
          vexaloShow('Your saved progress could not be read from this browser\'s storage (' + error + ').');
          return;  // the game does not start over a folder it could not read: nothing is overwritten
        }
        vexaloShow('');
        removeRunDependency('vexalo-data');
      });
    });
  });
}
