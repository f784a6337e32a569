// Starts the browser build. It fetches this build's files with a real progress bar (from the
// browser's cache when an earlier visit kept them), mounts the saved data from IndexedDB, runs
// the game, and once the first frame is on screen fetches the assets the first frame does
// without (other tracks, faces of other scripts, later backgrounds, pictures shown later). The
// game's side of the page is engine/platform/web/BrowserPage.cpp.
'use strict';
(() => {
  const build = JSON.parse(document.getElementById('build').textContent);
  const assetsFolder = '/assets';
  const dataFolder = '/data';
  const loading = document.getElementById('loading');
  const bar = loading.querySelector('#bar div');

  // The Cache API is there only on https and localhost; elsewhere the HTTP cache does its best.
  const cacheReady = 'caches' in self
    ? caches.open('huegrid-files').catch(() => null)
    : Promise.resolve(null);
  const urlOf = (file) => `${file.url}?v=${file.hash}`;

  // The faces of the player's own script are needed by the first frame.
  const scriptFaces = { ja: 'fonts/japanese-', zh: 'fonts/chinese-' };
  const ownFaces = scriptFaces[(navigator.language || 'en').slice(0, 2).toLowerCase()];
  const early = build.later.filter((file) => ownFaces && file.path.startsWith(ownFaces));
  const later = build.later.filter((file) => !early.includes(file));

  async function readWhole(response, onBytes) {
    const reader = response.body.getReader();
    const chunks = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      length += value.byteLength;
      onBytes(value.byteLength);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.byteLength;
    }
    return bytes.buffer;
  }

  // One file of the build, kept in the cache under its hash for the next visit.
  async function load(file, onBytes) {
    const cache = await cacheReady;
    const url = urlOf(file);
    const kept = cache && await cache.match(url);
    if (kept) {
      const bytes = await kept.arrayBuffer();
      onBytes(bytes.byteLength);
      return bytes;
    }
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${file.url}: HTTP ${response.status}`);
    const bytes = await readWhole(response, onBytes);
    if (cache) {
      const type = response.headers.get('Content-Type') || 'application/octet-stream';
      cache.put(url, new Response(bytes, { headers: { 'Content-Type': type } })).catch(() => {});
    }
    return bytes;
  }

  // Files of older builds leave the cache once this one runs.
  async function forgetOlderFiles() {
    const cache = await cacheReady;
    if (!cache) return;
    const current = new Set([...build.files, ...build.later].map((f) => new URL(urlOf(f), location.href).href));
    for (const request of await cache.keys()) {
      if (!current.has(request.url)) await cache.delete(request);
    }
  }

  function showProgress(fraction) {
    const percent = Math.round(Math.min(1, fraction) * 100);
    bar.style.width = `${percent}%`;
    loading.setAttribute('aria-valuenow', String(percent));
  }

  function fail(error) {
    console.error('Huegrid could not start:', error);
    loading.classList.remove('gone');
    loading.classList.add('failed');
    showProgress(1);
  }

  // The saved profiles live in IndexedDB; they are read before the game starts and written back
  // after every change the game makes to them.
  let syncing = false;
  let syncAgain = false;
  const stats = { frames: 0, totalMs: 0, maxMs: 0, recentMs: [], dataSaves: 0 };

  function mountSavedData() {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('saved-data');
    FS.syncfs(true, (error) => {
      if (error) console.warn('saved data not read:', error);
      removeRunDependency('saved-data');
    });
  }

  function syncData() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn('saved data not written:', error);
      else stats.dataSaves += 1;
      if (syncAgain) {
        syncAgain = false;
        syncData();
      }
    });
  }

  function writeAsset(file, bytes) {
    const path = `${assetsFolder}/${file.path}`;
    FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
    FS.writeFile(path, new Uint8Array(bytes));
  }

  async function fetchLater() {
    for (const file of later) {
      try {
        writeAsset(file, await load(file, () => {}));
        Module._huegrid_asset_arrived();
      } catch (error) {
        console.warn('asset not fetched:', file.path, error);
      }
    }
  }

  // Phones start sound only after a gesture, and Chrome does not count a touchstart as one.
  // The first gesture also arms the Back gesture: one history entry above the page's own,
  // which Back leaves and the page puts back (entries made without a gesture are skipped).
  // A reload on that entry finds it armed already.
  const gestures = ['touchend', 'pointerup', 'click', 'keydown'];
  let backArmed = Boolean(history.state && history.state.huegrid === 'back');
  let quitting = false;

  function onGesture() {
    if (!backArmed && window.Module && Module.calledRun) {
      history.replaceState({ huegrid: 'page' }, '');
      history.pushState({ huegrid: 'back' }, '');
      backArmed = true;
    }
    const audio = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    const done = () => backArmed && audio && audio.state === 'running';
    if (audio && audio.state !== 'running') audio.resume().then(() => done() && stopListening());
    if (done()) stopListening();
  }
  function stopListening() {
    for (const type of gestures) removeEventListener(type, onGesture, true);
  }
  for (const type of gestures) addEventListener(type, onGesture, true);

  // The phone's Back gesture steps back in history: the game takes it as its Escape key.
  addEventListener('popstate', () => {
    if (quitting || !backArmed) return;
    history.pushState({ huegrid: 'back' }, '');
    Module._huegrid_back();
  });
  addEventListener('pagehide', () => window.Module && Module.calledRun && syncData());

  const page = {
    stats,
    firstFrame() {
      performance.mark('huegrid-first-frame');
      loading.classList.add('gone');
      fetchLater();
      forgetOlderFiles();
    },
    frameRan(milliseconds) {
      stats.frames += 1;
      stats.totalMs += milliseconds;
      stats.maxMs = Math.max(stats.maxMs, milliseconds);
      stats.recentMs.push(milliseconds);
      if (stats.recentMs.length > 600) stats.recentMs.shift();
    },
    syncData,
    // The game quit: back to the page before this one, or, with none, a way to start again.
    leave() {
      quitting = true;
      syncData();
      history.go(backArmed ? -2 : -1);
      setTimeout(() => {
        loading.classList.remove('gone');
        loading.querySelector('#bar').hidden = true;
        loading.onclick = () => location.reload();
      }, 500);
    },
  };

  function start([js, wasm, data, ...earlyBytes]) {
    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: ['--assets', assetsFolder, '--data-dir', dataFolder],
      wasmBinary: wasm,
      getPreloadedPackage() {
        const bytes = data;
        data = null;
        return bytes;
      },
      locateFile: (name) => name,
      preRun: [mountSavedData, () => early.forEach((file, i) => writeAsset(file, earlyBytes[i]))],
      // Before the game starts: the pictures still to come, so that what asks for one meanwhile
      // draws it once it is there.
      onRuntimeInitialized() {
        for (const file of later.filter((f) => f.width)) {
          Module.ccall('huegrid_expect_picture', null, ['string', 'number', 'number'],
            [file.path, file.width, file.height]);
        }
      },
      onAbort: fail,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      page,
    };
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([js], { type: 'text/javascript' }));
    script.onerror = fail;
    document.body.appendChild(script);
  }

  const first = [...build.files, ...early];
  const total = first.reduce((sum, file) => sum + file.size, 0);
  let received = 0;
  const counted = (bytes) => {
    received += bytes;
    showProgress(received / total);
  };
  Promise.all(first.map((file) => load(file, counted))).then(start, fail);
})();
