// Starts the browser build. It shows the splash's first picture as soon as it has its pixels,
// fetches the code with a real progress bar, mounts the saved data from IndexedDB and runs the
// game. Every other asset comes when the game first wants it (a picture drawn, a track played,
// a face for a text); the few the first board shows a moment later come in one file at once,
// and while the page is idle on a fast connection, what the player is likely to open next
// follows. A service worker (sw.js) keeps the page and every file fetched, for a next visit
// without network. The game's side of the page is engine/platform/web/BrowserPage.cpp.
'use strict';
(() => {
  const build = JSON.parse(document.getElementById('build').textContent);
  const assetsFolder = '/assets';
  const dataFolder = '/data';
  const loading = document.getElementById('loading');
  const bar = loading.querySelector('#bar div');
  const picture = loading.querySelector('img');
  const urlOf = (file) => `${file.url}?v=${file.hash}`;
  const absolute = (url) => new URL(url, location.href).href;

  // Before the service worker takes over (a first visit), what the page fetches goes into its
  // cache from here. The Cache API is there only on https and localhost.
  const cacheReady = 'caches' in self ? caches.open('huegrid').catch(() => null) : Promise.resolve(null);
  const controlled = () => Boolean(navigator.serviceWorker && navigator.serviceWorker.controller);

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
    return bytes;
  }

  // A first visit's files go into the cache under their hashed names.
  async function keep(url, response, bytes) {
    const cache = !controlled() && await cacheReady;
    if (!cache) return;
    const type = response.headers.get('Content-Type') || 'application/octet-stream';
    cache.put(url, new Response(bytes, { headers: { 'Content-Type': type } })).catch(() => {});
  }

  async function fetchOk(file, priority) {
    const response = await fetch(urlOf(file), { priority });
    if (!response.ok) throw new Error(`${file.url}: HTTP ${response.status}`);
    return response;
  }

  async function load(file, onBytes = () => {}, priority = 'auto') {
    const response = await fetchOk(file, priority);
    const bytes = await readWhole(response, onBytes);
    keep(urlOf(file), response, bytes);
    return bytes;
  }

  // The code is compiled while it comes: the browser's streaming compile reads the response as
  // it arrives (which also lets it keep the compiled code for the next visit), and a copy of the
  // stream counts the bytes and fills the cache. From a server that does not call it
  // application/wasm, it is compiled once it is all there.
  function compileWhileLoading(file, onBytes) {
    const arriving = fetchOk(file, 'high').then((response) => {
      const bytes = readWhole(response.clone(), onBytes);
      const compiled = WebAssembly.compileStreaming(response)
        .catch(async () => WebAssembly.compile(await bytes));
      bytes.then((whole) => keep(urlOf(file), response, whole), () => {});
      return { bytes, compiled };
    });
    return { bytes: arriving.then((a) => a.bytes), compiled: arriving.then((a) => a.compiled) };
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

  // The first picture on screen: the game goes on with it (--splash-shown); a tap on it skips
  // the splash, as a tap on the game's own pictures does.
  let skipped = false;
  const pictureShown = picture.decode().then(() => {
    requestAnimationFrame(() => {
      performance.mark('huegrid-first-picture');
      setTimeout(makeAudioContextEarly);
    });
    return true;
  }, () => false);
  loading.addEventListener('pointerdown', () => {
    skipped = true;
    loading.classList.add('skipped');
  });

  // The saved profiles live in IndexedDB; they are read before the game starts and written back
  // shortly after the game changes them: at most a moment later, so that a burst of saves (a
  // drag that marks a row) costs one write, and at once when the page is hidden or left.
  let syncing = false;
  let syncAgain = false;
  let syncTimer = 0;
  const syncDelayMs = 400;
  const stats = { frames: 0, totalMs: 0, maxMs: 0, recentMs: [], dataSaves: 0, fetched: [] };

  function mountSavedData() {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('saved-data');
    FS.syncfs(true, (error) => {
      if (error) console.warn('saved data not read:', error);
      removeRunDependency('saved-data');
    });
  }

  function syncSoon() {
    if (!syncTimer) syncTimer = setTimeout(syncData, syncDelayMs);
  }

  function syncData() {
    clearTimeout(syncTimer);
    syncTimer = 0;
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    // What the game held back for this copy is written first (a drag's marks, once); its
    // own word of the change is in this copy already.
    Module._huegrid_write_waiting();
    clearTimeout(syncTimer);
    syncTimer = 0;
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

  function writeAssets(unit, bytes) {
    for (const file of unit.files) {
      const path = `${assetsFolder}/${file.path}`;
      FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
      FS.writeFile(path, bytes.subarray(file.at, file.at + file.size));
    }
  }

  // The files fetched after the start, most wanted first: the first board's file, then what the
  // game asks for, then what may be opened next. A few at a time, so that what the game asks
  // for does not wait behind a long queue.
  const Urgency = { soon: 0, wanted: 1, next: 2 };
  const unitOf = new Map();
  for (const unit of build.units) for (const file of unit.files) unitOf.set(file.path, unit);
  const queue = [];
  let fetching = 0;
  const maxFetching = 3;

  function ask(unit, urgency) {
    if (unit.state === 'done' || unit.state === 'failed' || unit.state === 'fetching') return;
    if (unit.state === 'queued') {
      unit.urgency = Math.min(unit.urgency, urgency);
    } else {
      unit.state = 'queued';
      unit.urgency = urgency;
      queue.push(unit);
    }
    pump();
  }

  function pump() {
    while (fetching < maxFetching && queue.length) {
      queue.sort((a, b) => a.urgency - b.urgency);
      // What may be opened next goes one at a time, and only while nothing else is fetched.
      if (queue[0].urgency === Urgency.next && fetching > 0) return;
      const unit = queue.shift();
      fetching += 1;
      unit.state = 'fetching';
      fetchUnit(unit).finally(() => {
        fetching -= 1;
        pump();
        if (!fetching && !queue.length) prefetchWhenIdle();
      });
    }
  }

  async function fetchUnit(unit) {
    try {
      const bytes = await load(unit, () => {}, unit.urgency === Urgency.next ? 'low' : 'high');
      writeAssets(unit, bytes);
      unit.state = 'done';
      stats.fetched.push(...unit.files.map((file) => file.path));
      Module._huegrid_asset_arrived();
    } catch (error) {
      if (unit.urgency === Urgency.next) {
        // Nobody waits for it: it may be asked for again, and nothing more is fetched ahead.
        unit.state = undefined;
        prefetchStopped = true;
        return;
      }
      unit.state = 'failed';
      console.warn('asset not fetched:', unit.url, error);
      for (const file of unit.files) Module.ccall('huegrid_asset_failed', null, ['string'], [file.path]);
    }
  }

  // Low-priority fetches only on a fast connection that costs nothing per byte: the browser's
  // word where it has one (the Network Information API), and the speed the code came at.
  let startSpeed = 0; // bits a second
  function fastAndFree() {
    if (!navigator.onLine) return false;
    const connection = navigator.connection;
    if (connection && (connection.saveData || connection.type === 'cellular' ||
        (connection.effectiveType && connection.effectiveType !== '4g'))) return false;
    return startSpeed >= 5e6;
  }

  let prefetchArmed = false;
  let prefetchStopped = false;
  function prefetchWhenIdle() {
    if (prefetchArmed || prefetchStopped || !Module.calledRun || !fastAndFree()) return;
    const next = build.units.filter((unit) => unit.next !== undefined && !unit.state)
      .sort((a, b) => a.next - b.next)[0];
    if (!next) return;
    prefetchArmed = true;
    const idle = self.requestIdleCallback || ((f) => setTimeout(f, 200));
    idle(() => {
      prefetchArmed = false;
      if (!queue.length && !fetching) ask(next, Urgency.next);
    }, { timeout: 2000 });
  }

  // The service worker takes over from the next visit on; the files fetched meanwhile are in its
  // cache already, the icons and the manifest join them, and files of older builds leave it.
  function keepForNextVisit() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').then(async (registration) => {
      const links = [...document.querySelectorAll('link[rel=manifest], link[rel~=icon], link[rel=apple-touch-icon]')];
      const cache = await cacheReady;
      if (cache) await cache.addAll(links.map((link) => link.href)).catch(() => {});
      const keep = [...build.files, build.picture, ...build.units].map((file) => absolute(urlOf(file)))
        .concat(links.map((link) => link.href));
      const worker = registration.active || registration.waiting || registration.installing;
      if (worker) worker.postMessage({ keep });
    }).catch((error) => console.warn('service worker not registered:', error));
  }

  // Making the sound's context holds the page up for a while on some phones (0.1 s on the
  // measured one): it is made while the page waits for the code and the data, once the first
  // picture is on screen, and the game's sound takes it over. A game that started first makes
  // its own.
  let audioContext;
  function makeAudioContextEarly() {
    if (window.Module || audioContext) return;
    const Context = self.AudioContext || self.webkitAudioContext;
    try {
      audioContext = Context ? new Context() : undefined;
    } catch {
      audioContext = undefined;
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
    const audio = audioContext || (window.Module && Module.SDL2 && Module.SDL2.audioContext);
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
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && syncTimer) syncData();
  });

  const page = {
    stats,
    firstFrame() {
      performance.mark('huegrid-first-frame');
      loading.classList.add('gone');
      document.getElementById('no-icon').remove();
      document.head.append(document.getElementById('install').content.cloneNode(true));
      keepForNextVisit();
    },
    frameRan(milliseconds) {
      stats.frames += 1;
      stats.totalMs += milliseconds;
      stats.maxMs = Math.max(stats.maxMs, milliseconds);
      stats.recentMs.push(milliseconds);
      if (stats.recentMs.length > 600) stats.recentMs.shift();
    },
    want(path) {
      const unit = unitOf.get(path);
      if (unit) ask(unit, Urgency.wanted);
    },
    syncData: syncSoon,
    // The level browser's add tile: the phone's picture chooser. The chosen file is written
    // where the game reads it (a name of its own, not the file's); its name is only its title.
    choosePicture() {
      const input = document.createElement('input');
      input.type = 'file';
      input.accept = 'image/*';
      input.addEventListener('change', async () => {
        const file = input.files && input.files[0];
        if (!file) return;
        const path = Module.ccall('huegrid_chosen_picture_path', 'string', [], []);
        FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
        FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
        Module.ccall('huegrid_picture_chosen', null, ['string'], [file.name]);
      });
      input.click();
    },
    // The game quit: back to the page before this one, or, with none, a way to start again.
    leave() {
      quitting = true;
      syncData();
      history.go(backArmed ? -2 : -1);
      setTimeout(() => {
        loading.classList.remove('gone');
        loading.classList.add('skipped');
        loading.querySelector('#bar').hidden = true;
        loading.onclick = () => location.reload();
      }, 500);
    },
  };

  function start(js, data, wasm, firstPicture) {
    const shown = firstPicture && !skipped;
    const canvas = document.getElementById('canvas');
    window.Module = {
      canvas,
      // The game draws only what changed since the last frame: the canvas keeps the rest.
      preinitializedWebGLContext: canvas.getContext('webgl', {
        alpha: false, depth: false, stencil: false, antialias: false, preserveDrawingBuffer: true,
      }),
      arguments: ['--assets', assetsFolder, '--data-dir', dataFolder,
        ...(skipped ? ['--no-splash'] : shown ? ['--splash-shown'] : [])],
      SDL2: { audioContext },
      // The code compiled while it came; the runtime gets it made into a running instance.
      instantiateWasm(imports, receiveInstance) {
        wasm.compiled.then((module) => WebAssembly.instantiate(module, imports)
          .then((instance) => receiveInstance(instance, module))).catch(fail);
        return {};
      },
      getPreloadedPackage() {
        const bytes = data.buffer;
        data = null;
        return bytes;
      },
      locateFile: (name) => name,
      preRun: [mountSavedData, () => firstPicture && writeAssets(build.picture, firstPicture)],
      // Before the game starts: every file still to come, pictures with their size, so that
      // what shows one meanwhile is laid out for it and asks for it.
      onRuntimeInitialized() {
        for (const unit of build.units) {
          for (const file of unit.files) {
            if (file.width) {
              Module.ccall('huegrid_expect_picture', null, ['string', 'number', 'number'],
                [file.path, file.width, file.height]);
            } else {
              Module.ccall('huegrid_expect_file', null, ['string'], [file.path]);
            }
          }
        }
        for (const unit of build.units.filter((u) => u.soon)) ask(unit, Urgency.soon);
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

  const total = build.files.reduce((sum, file) => sum + file.size, 0);
  let received = 0;
  const counted = (bytes) => {
    received += bytes;
    showProgress(received / total);
  };
  const began = performance.now();
  const named = (name) => build.files.find((file) => file.url === name);
  // The runtime starts as soon as its script and the first frame's data are there, while the
  // code still comes and compiles.
  const wasm = compileWhileLoading(named('huegrid.wasm'), counted);
  const js = load(named('huegrid.js'), counted, 'high');
  const data = load(named('huegrid.data'), counted, 'high');
  Promise.all([js, data, wasm.bytes]).then(() => {
    startSpeed = (received * 8) / Math.max(0.001, (performance.now() - began) / 1000);
  }, () => {});
  // The picture's bytes come from the browser's cache once the picture is on screen.
  const firstPicture = pictureShown.then((ok) => (ok ? load(build.picture) : null)).catch(() => null);
  Promise.all([js, data, firstPicture]).then(([script, bytes, picture]) => start(script, bytes, wasm, picture), fail);
})();
