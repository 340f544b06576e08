// The page around the game: the command line from the address, the saves folder on IndexedDB,
// the canvas kept from the browser's own gestures, and a few figures for the smoke test.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');

  // A player's flags from the address (?lang=ja, ?reset=1); the other flags stay desktop-only.
  function gameArguments() {
    const params = new URLSearchParams(location.search);
    // The page can read the "Date" of its own server only: the world clock asks it.
    const here = location.origin + '/';
    const args = ['--data-dir', '/data', '--setting', 'timeServer0=' + here, '--setting', 'timeServer1=' + here];
    const lang = params.get('lang');
    if (lang) args.push('--lang', lang);
    if (params.get('reset') === '1') args.push('--reset');
    return args;
  }

  // Pinch-zoom and pull-to-refresh over the canvas belong to the game.
  for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'gesturechange']) {
    canvas.addEventListener(type, (event) => event.preventDefault(), {passive: false});
  }
  document.addEventListener('touchmove', (event) => { if (event.touches.length > 1) event.preventDefault(); },
                            {passive: false});

  // What the smoke test reads: when the first frame came, what frames cost, how far the saves
  // have reached IndexedDB.
  const frameMs = [];
  let frameStart = 0;
  const figures = window.cacaoPage = {
    firstFrameMs: null,
    frames: 0,
    durableSync: 0,
    frameCost: () => {
      const sorted = frameMs.slice().sort((a, b) => a - b);
      const mean = sorted.reduce((sum, ms) => sum + ms, 0) / Math.max(1, sorted.length);
      return {mean: mean, p90: sorted[Math.floor(sorted.length * 0.9)] || 0, frames: sorted.length};
    },
  };

  // One game on the saves at a time, as the lock file keeps it on the desktop (inside a page the
  // file system is the page's own, so the lock file always locks): two tabs would each write
  // their copy of the saves over the other's. A second tab waits until the first is closed; a
  // reloaded page waits the moment the old one takes to go. Without the browser's locks (an
  // address that is not secure) the page goes on as before.
  function holdDataFolder(start) {
    if (!navigator.locks) {
      start();
      return;
    }
    const waiting = setTimeout(() => {
      status.textContent = 'Cacao Works is open in another tab: it starts here once that tab is closed.';
    }, 3000);
    navigator.locks.request('cacaoworks-data-folder', () => {
      clearTimeout(waiting);
      status.textContent = 'Loading Cacao Works…';
      start();
      return new Promise(() => {});  // held for as long as the page lives
    });
  }

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // The data folder comes back from IndexedDB before the game opens its save.
    preRun: [function () {
      FS.mkdir('/data');
      FS.mount(IDBFS, {}, '/data');
      Module.addRunDependency('data-folder');
      holdDataFolder(() => FS.syncfs(true, (error) => {
        if (error) console.warn('cacaoworks: the saved game could not be read from IndexedDB: ' + error);
        Module.removeRunDependency('data-folder');
      }));
    }],
    preMainLoop: function () { frameStart = performance.now(); },
    postMainLoop: function () {
      const now = performance.now();
      if (figures.firstFrameMs === null) {
        figures.firstFrameMs = now;
        status.remove();
      }
      figures.frames++;
      frameMs.push(now - frameStart);
      if (frameMs.length > 600) frameMs.shift();
    },
    onDataFolderSynced: (request) => { figures.durableSync = request; },
    onAbort: (what) => { status.textContent = 'Cacao Works stopped: ' + what; },
  };
})();
