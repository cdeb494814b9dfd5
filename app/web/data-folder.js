// The page's side of the game's data folder (prepended to the game's script), and its command line.
//
// Before the game starts, the page takes the progress lock (the Web Locks API: one tab of this
// browser owns the progress at a time, as one process owns the data folder on the desktop; a second
// tab says so and waits for the first to close), mounts the data folder on IndexedDB and loads it.
// The game keeps its files in memory and, after each durable write and each analytics line, asks for
// them to be written back (Module.vexaloCommitData, called from platform/storage/BrowserStorage.cpp);
// the page writes them back once more when it is hidden or closed.
//
// With ?script=NAME in its address the page plays one of the scripts preloaded in /scripts (the
// end-to-end scripts, tests/e2e/NAME.script) instead, as the desktop plays one in its window: seeded
// (--seed 1), adverts answering at once (--ads reward), on a fresh data folder in memory, so the
// progress this browser keeps is neither read nor changed; its screenshots go to /screenshots
// (Module.vexaloScreenshot(NAME) reads one back). NAME is a plain file name: a folder, "..", or a
// name that is not a preloaded script is refused with a message. How the script ended is shown over
// the game and kept in Module.vexaloExitCode (null while it runs; the console has the details), as
// is the exit code of a game that could not start.
if (!Module['ENVIRONMENT_IS_PTHREAD']) {
  /** The folder the game keeps its progress and settings in. */
  var vexaloDataFolder = '/vexalo-data';
  var vexaloScriptsFolder = '/scripts';
  var vexaloScreenshotsFolder = '/screenshots';
  /** The script the page plays (its name, without ".script"), or null for the player's game. */
  var vexaloScript = new URLSearchParams(location.search).get('script');
  if (vexaloScript !== null) vexaloScript = vexaloScript.replace(/\.script$/, '');
  /** A name that can only be a file of a folder: letters, digits, '-', '_', and dots inside. */
  var vexaloPlainName = function(name) {
    return /^[A-Za-z0-9_-]+(\.[A-Za-z0-9_-]+)*$/.test(name);
  };
  Module['arguments'] = vexaloScript === null ? ['--data-dir', vexaloDataFolder] : [
    '--data-dir', '/vexalo-script-data', '--seed', '1', '--ads', 'reward', '--script',
    vexaloScriptsFolder + '/' + vexaloScript + '.script', '--screenshot-dir', vexaloScreenshotsFolder
  ];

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
    if (vexaloScript !== null) return;  // a script's data folder stays in memory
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
  // A page that is hidden may be closed or discarded without another word: what is still only in
  // memory is written back now (after the write-back running, if one is).
  var vexaloCommitOnLeaving = function(event) {
    if (event.type == 'pagehide' || document.visibilityState == 'hidden') Module['vexaloCommitData']();
  };
  document.addEventListener('visibilitychange', vexaloCommitOnLeaving);
  window.addEventListener('pagehide', vexaloCommitOnLeaving);
  /** The text of the data folder's file `name` as the game sees it now; null when there is none. */
  Module['vexaloDataFile'] = function(name) {
    var file = vexaloDataFolder + '/' + name;
    return vexaloPlainName(name) && FS.analyzePath(file).exists ? FS.readFile(file, {encoding: 'utf8'}) : null;
  };
  /** True when every write the game asked for has reached the browser's storage. */
  Module['vexaloDataSaved'] = function() {
    return !vexaloCommit.running && !vexaloCommit.again && !vexaloCommit.failed;
  };

  // The game's end (only a script's, or a game that could not start): the exit code is kept for the
  // smoke test and said over the game.
  Module['vexaloExitCode'] = null;
  Module['vexaloGameEnded'] = function(exitCode) {
    Module['vexaloExitCode'] = exitCode;
    if (vexaloScript === null) {
      if (exitCode != 0) vexaloShow('The game stopped (exit code ' + exitCode + '); the console says why.');
    } else if (exitCode == 0) {
      vexaloShow('The script ' + vexaloScript + ' finished.', true);
    } else if (!FS.analyzePath(vexaloScriptsFolder + '/' + vexaloScript + '.script').exists) {
      vexaloShow('There is no script "' + vexaloScript + '" in this page: ?script= names one of the scripts ' +
                 'of tests/e2e, without its folder.');
    } else {
      vexaloShow('The script ' + vexaloScript + ' failed (exit code ' + exitCode + '); the console says why.');
    }
  };
  /** The screenshot `name` a script wrote, as PNG bytes; null when there is none. */
  Module['vexaloScreenshot'] = function(name) {
    var file = vexaloScreenshotsFolder + '/' + name + '.png';
    return vexaloPlainName(name) && FS.analyzePath(file).exists ? FS.readFile(file) : null;
  };

  Module['preRun'] = [].concat(Module['preRun'] || [], function() {
    if (!self.crossOriginIsolated || !navigator.locks) {
      vexaloShow('This page was served without the headers the game needs (cross-origin isolation, on https ' +
                 'or localhost): serve it with scripts/web-serve.');
      addRunDependency('vexalo-data');  // never met: the game does not start
      return;
    }
    if (vexaloScript !== null) {
      if (!vexaloPlainName(vexaloScript)) {
        vexaloShow('?script= takes the name of one of the page\'s scripts (letters, digits, "-" and "_"), not a ' +
                   'path: "' + vexaloScript + '" is refused.');
        addRunDependency('vexalo-data');  // never met: the game does not start
        return;
      }
      vexaloShow('');  // the script's data folder is a fresh one in memory: nothing to load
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
