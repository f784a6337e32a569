// The browser build's first minute on an emulated phone (390 x 844 at pixel ratio 2, touch),
// behind a phone network (tests/web/PhoneNetwork.js: 9 Mbit/s with 170 ms, and slow 3G at
// 1.6 Mbit/s with 300 ms), beside a peer's page measured the same way when its address is given.
// Needs the build served (./play --web, or tools/web/serve.py) and the test's package (npm ci in
// tests/web):
//   node benchmarks/web/PageTimes.js [--runs N] [--peer PATTERN_URL] [--port P] [--trace DIR]
//     [--network NAME] URL
// Per run, game, network and visit (a first one with an empty browser, a second one with what
// the first kept): the bytes before the first frame, the time to the first picture, the time
// until a tap reaches the game (taps every 150 ms from the start), the bytes of the first
// minute; on the second visit, the frames drawn and the main thread's busy share in 10 s of
// idle, and the frames over 50 ms in a drag at 4x CPU throttling. --network names the one
// network to measure ('9 Mbit/s' or 'slow 3G'; both by default). The runs are interleaved;
// the table gives the medians, and every run is printed as a JSON line too. With --trace, each
// visit is recorded with the DevTools protocol's tracing (what Chromium's Performance panel
// shows) into DIR, one file a visit, and where the time went until the tap reached the game, and
// in the drag, is summed up beside the JSON line.
import { PhoneNetwork } from '../../tests/web/PhoneNetwork.js';
import { PhonePage, tutorial } from '../../tests/web/PhonePage.js';
import { Trace } from './Trace.js';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at >= 0 ? args.splice(at, 2)[1] : fallback;
};
const runs = Number(option('--runs', 3));
const peerUrl = option('--peer', null);
const port = Number(option('--port', 0));
const traceFolder = option('--trace', null);
const networkName = option('--network', null);
const url = args[0] || 'http://localhost:8080/';

const networks = [
  { name: '9 Mbit/s', latency: 170, bitsPerSecond: 9e6 },
  { name: 'slow 3G', latency: 300, bitsPerSecond: 1.6e6 },
].filter((network) => !networkName || network.name === networkName);

// Seen from the page, for either game: every animation frame that draws on a canvas, the
// touches, and the time between animation frames while asked.
const probe = `(() => {
  const probe = window.__probe = { draws: 0, firstDraw: null, taps: [], frames: [] };
  let inTask = false;
  const drew = () => {
    if (inTask) return;
    inTask = true;
    probe.draws += 1;
    if (probe.firstDraw === null) probe.firstDraw = performance.now();
    queueMicrotask(() => { inTask = false; });
  };
  const wrap = (proto, names) => {
    if (!proto) return;
    for (const name of names) {
      const f = proto[name];
      if (typeof f === 'function') proto[name] = function (...a) { drew(); return f.apply(this, a); };
    }
  };
  wrap(self.WebGLRenderingContext && WebGLRenderingContext.prototype, ['drawArrays', 'drawElements']);
  wrap(self.WebGL2RenderingContext && WebGL2RenderingContext.prototype, ['drawArrays', 'drawElements']);
  wrap(self.CanvasRenderingContext2D && CanvasRenderingContext2D.prototype,
    ['fillRect', 'drawImage', 'fill', 'stroke', 'fillText', 'putImageData']);
  addEventListener('touchstart', () => probe.taps.push(performance.now()), true);
  let watching = false;
  let last = 0;
  const tick = (now) => {
    if (!watching) return;
    if (last) probe.frames.push(now - last);
    last = now;
    requestAnimationFrame(tick);
  };
  probe.watch = (on) => {
    watching = on;
    last = 0;
    if (on) { probe.frames = []; requestAnimationFrame(tick); }
  };
})();`;

// What each game is asked, in the page: when its first picture and first frame were shown, and
// a watch that, until a tap has reached the game, finds where a tap and a drag go and notes when
// the game's state changed.
const games = {
  Huegrid: {
    firstPicture: () => {
      const mark = performance.getEntriesByName('huegrid-first-picture')[0];
      const frame = performance.getEntriesByName('huegrid-first-frame')[0];
      const times = [mark, frame].filter(Boolean).map((m) => m.startTime);
      return times.length ? Math.min(...times) : null;
    },
    firstFrame: () => {
      const frame = performance.getEntriesByName('huegrid-first-frame')[0];
      return frame ? frame.startTime : null;
    },
    // The first empty cell of the colour in hand, and the number of marked cells.
    watch: `() => {
      const probe = window.__probe;
      const onScreen = (found) => {
        if (!found || found.error) return null;
        const scale = Module.canvas.width / Module.canvas.clientWidth;
        const at = { x: found.x / scale, y: found.y / scale };
        return at.x > 0 && at.y > 0 && at.x < innerWidth && at.y < innerHeight ? at : null;
      };
      const locate = (cell) => onScreen(JSON.parse(Module.ccall('huegrid_locate', 'string', ['string'], [cell])));
      const timer = setInterval(() => {
        if (!window.Module || !Module.calledRun || !Module._huegrid_marks) return;
        const marks = Module._huegrid_marks();
        if (marks < 0) return;
        if (!probe.cell) {
          const board = JSON.parse(Module.ccall('huegrid_dump', 'string', [], [])).board;
          const page = board && (board.pages.find((p) => p.clr === board.activeColor) || board.pages[0]);
          if (!page) return;
          page.cells.some((row, y) => row.some((s, x) => {
            if (s === 0) probe.cell = [x, y];
            return s === 0;
          }));
          if (!probe.cell) return;
          probe.rowEnd = [page.cells[probe.cell[1]].length - 1, probe.cell[1]];
          probe.baseline = marks;
        }
        probe.target = locate('@' + probe.cell.join(','));
        probe.dragTo = locate('@' + probe.rowEnd.join(','));
        if (marks !== probe.baseline) {
          probe.reachedAt = performance.now();
          clearInterval(timer);
        }
      }, 25);
    }`,
    // The tutorial played to its end, so that the second visit finds a level in play.
    afterFirstTap: async (phone) => {
      for (const [strokes] of tutorial) await phone.play(strokes).catch(() => {});
      const { width, height } = await phone.canvasSize();
      await phone.play(`tap ${width / 2} ${height * 0.9}`).catch(() => {});
    },
  },
  Pattern: {
    firstPicture: () => window.__probe.firstDraw,
    firstFrame: () => window.__probe.firstDraw,
    // A cell near the grid's lower right corner; its colour tells whether a tap was taken.
    watch: `() => {
      const probe = window.__probe;
      const timer = setInterval(() => {
        const canvas = document.getElementById('puzzlecanvas');
        if (!canvas || probe.firstDraw === null) return;
        const r = canvas.getBoundingClientRect();
        probe.target = { x: r.left + r.width * 0.85, y: r.top + r.height * 0.85 };
        probe.dragTo = { x: r.left + r.width * 0.95, y: probe.target.y };
        const pixel = canvas.getContext('2d').getImageData(canvas.width * 0.85, canvas.height * 0.85, 1, 1).data.join();
        if (probe.baseline === undefined) probe.baseline = pixel;
        if (pixel !== probe.baseline) {
          probe.reachedAt = performance.now();
          clearInterval(timer);
        }
      }, 25);
    }`,
    afterFirstTap: async () => {},
  },
};

const median = (values) => {
  const known = values.filter((v) => typeof v === 'number' && Number.isFinite(v)).sort((a, b) => a - b);
  if (!known.length) return null;
  const mid = Math.floor(known.length / 2);
  return known.length % 2 ? known[mid] : (known[mid - 1] + known[mid]) / 2;
};

async function inPage(phone, fn) {
  try {
    return await phone.evaluate(fn);
  } catch {
    return undefined; // the page is between documents
  }
}

// Taps every 150 ms until one changes the game's state; the time of that tap from the
// navigation's start. What the page's watch found is read on the side, so that the taps keep
// their pace however slowly the page answers.
const readProbe = () => ({ reachedAt: window.__probe.reachedAt, target: window.__probe.target });
async function tapUntilTaken(phone, until) {
  let seen = {};
  let reading = null;
  while (Date.now() < until && seen.reachedAt === undefined) {
    reading = reading || inPage(phone, readProbe).then((found) => {
      if (found) seen = found;
      reading = null;
    });
    await phone.touch('touchStart', seen.target || { x: 195, y: 506 }).catch(() => {});
    await phone.wait(0.05);
    await phone.touch('touchEnd').catch(() => {});
    await phone.wait(0.1);
  }
  await reading;
  const { reachedAt, taps } = await inPage(phone, () => ({ ...window.__probe }));
  const before = taps.filter((t) => t <= reachedAt);
  return reachedAt === undefined || !before.length ? null : Math.max(...before);
}

async function visit(gameName, address, profile, network, first) {
  const game = games[gameName];
  const phone = await PhonePage.launch(profile);
  await phone.cdp.send('Page.enable');
  await phone.cdp.send('Page.addScriptToEvaluateOnNewDocument', { source: `${probe}\n(${game.watch})();` });
  await phone.cdp.send('Performance.enable');
  const trace = traceFolder && await Trace.start(phone.cdp);
  const started = Date.now();
  await phone.page.goto(address, { waitUntil: 'commit' });
  const tap = await tapUntilTaken(phone, started + 60000);
  const spans = { untilTheTap: [0, tap === null ? 15000 : tap] };
  const stopTrace = async () => {
    if (!trace) return;
    const name = `${gameName}-${network.name.replace(/\W+/g, '')}-${first ? 'first' : 'second'}-${Date.now()}`;
    console.log(JSON.stringify({ trace: name, ...(await trace.stop(`${traceFolder}/${name}.json`, spans)) }));
  };
  const origin = await phone.evaluate(() => performance.timeOrigin);
  const firstFrame = await inPage(phone, game.firstFrame);
  const firstPicture = await inPage(phone, game.firstPicture);
  const result = {
    game: gameName, network: network.name, visit: first ? 'first' : 'second',
    firstPictureS: firstPicture / 1000,
    firstFrameS: firstFrame / 1000,
    tapReachesS: tap === null ? null : tap / 1000,
    bytesBeforeFirstFrame: firstFrame === null ? null : network.proxy.bytesBetween(started, origin + firstFrame),
  };
  if (first) {
    await stopTrace();
    await game.afterFirstTap(phone);
    await phone.wait(Math.max(0, (started + 60000 - Date.now()) / 1000));
    result.bytesFirstMinute = network.proxy.bytesBetween(started, started + 60000);
    result.requestsFirstMinute = network.proxy.requestsBetween(started, started + 60000);
  } else {
    await phone.wait(3);
    const metrics = async () => Object.fromEntries(
      (await phone.cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
    const before = { draws: await inPage(phone, () => window.__probe.draws), ...(await metrics()) };
    await phone.wait(10);
    const after = { draws: await inPage(phone, () => window.__probe.draws), ...(await metrics()) };
    result.idleFramesIn10s = after.draws - before.draws;
    result.idleMainThreadPercent = ((after.TaskDuration - before.TaskDuration) / 10) * 100;

    const target = await inPage(phone, () => ({ at: window.__probe.target, dragTo: window.__probe.dragTo }));
    if (target && target.at && target.dragTo) {
      await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      await inPage(phone, () => window.__probe.watch(true));
      const drawsBefore = await inPage(phone, () => window.__probe.draws);
      const dragFrom = await inPage(phone, () => performance.now());
      const steps = 40;
      await phone.touch('touchStart', target.at);
      for (let i = 1; i <= steps; i += 1) {
        await phone.wait(0.025);
        await phone.touch('touchMove', {
          x: target.at.x + ((target.dragTo.x - target.at.x) * i) / steps,
          y: target.at.y + ((target.dragTo.y - target.at.y) * i) / steps,
        });
      }
      await phone.touch('touchEnd');
      await phone.wait(0.3);
      const frames = await inPage(phone, () => { window.__probe.watch(false); return window.__probe.frames; });
      const draws = (await inPage(phone, () => window.__probe.draws)) - drawsBefore;
      await phone.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      spans.drag = [dragFrom, await inPage(phone, () => performance.now())];
      result.dragFramesOver50ms = frames.filter((ms) => ms > 50).length;
      result.dragLongestFrameMs = Math.max(...frames);
      result.dragFramesDrawn = draws;
    }
  }
  if (!first) await stopTrace();
  result.errors = phone.errors.filter((e) => !/GPU stall/.test(e)).length;
  await phone.close();
  return result;
}

const sites = [['Huegrid', url], ...(peerUrl ? [['Pattern', peerUrl]] : [])];
const results = [];
for (let run = 1; run <= runs; run += 1) {
  for (const network of networks) {
    for (const [gameName, address] of sites) {
      network.proxy = await PhoneNetwork.start(address, { ...network, port });
      const profile = PhonePage.freshProfile();
      try {
        for (const first of [true, false]) {
          const result = { run, ...(await visit(gameName, network.proxy.url, profile, network, first)) };
          results.push(result);
          console.log(JSON.stringify(result));
        }
      } finally {
        PhonePage.forget(profile);
        await network.proxy.stop();
      }
    }
  }
}

const rows = [
  ['time to the first picture (s)', 'firstPictureS', 'first'],
  ['a tap reaches the game (s)', 'tapReachesS', 'first'],
  ['bytes before the first frame', 'bytesBeforeFirstFrame', 'first'],
  ['bytes of the first minute', 'bytesFirstMinute', 'first'],
  ['requests of the first minute', 'requestsFirstMinute', 'first'],
  ['time to the first picture, second visit (s)', 'firstPictureS', 'second'],
  ['a tap reaches the game, second visit (s)', 'tapReachesS', 'second'],
  ['bytes before the first frame, second visit', 'bytesBeforeFirstFrame', 'second'],
  ['frames drawn in 10 s of idle', 'idleFramesIn10s', 'second'],
  ['main thread busy while idle (%)', 'idleMainThreadPercent', 'second'],
  ['frames over 50 ms in a drag at 4x throttling', 'dragFramesOver50ms', 'second'],
  ['longest frame in that drag (ms)', 'dragLongestFrameMs', 'second'],
];
const format = (v) => (v === null ? '-' : Number.isInteger(v) ? String(v) : v.toFixed(2));
console.log(`\nmedians of ${runs} interleaved runs`);
for (const network of networks) {
  console.log(`\n${network.name}, ${network.latency} ms | ${sites.map(([name]) => name).join(' | ')}`);
  for (const [label, key, which] of rows) {
    const cells = sites.map(([name]) => format(median(results
      .filter((r) => r.game === name && r.network === network.name && r.visit === which).map((r) => r[key]))));
    console.log(`${label} | ${cells.join(' | ')}`);
  }
}
