// The browser build on an emulated phone in the system's Chromium: a fresh browser profile,
// touch input through the DevTools protocol, and the game's own answers (the state dump, where
// a cell or an object is) read from the page. Used by phone.test.js.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export const portrait = { width: 390, height: 844 };
export const landscape = { width: 844, height: 390 };

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

export class PhonePage {
  // `beforeLoad(cdp)` may set up the browser (e.g. a slower network) before the page loads.
  static async open(url, profileFolder, beforeLoad = async () => {}, locale = 'en-US') {
    const phone = await PhonePage.launch(profileFolder, locale);
    await beforeLoad(phone.cdp);
    await phone.load(url);
    return phone;
  }

  // The phone with no page loaded yet.
  static async launch(profileFolder, locale = 'en-US') {
    const args = [
      '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
    ];
    // Chromium's sandbox cannot start as root.
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const context = await chromium.launchPersistentContext(profileFolder, {
      executablePath: chromiumPath(),
      headless: true,
      args,
      viewport: portrait,
      deviceScaleFactor: 2,
      isMobile: true,
      hasTouch: true,
      locale,
    });
    const page = context.pages()[0] || await context.newPage();
    const phone = new PhonePage(context, page, await context.newCDPSession(page));
    page.on('pageerror', (error) => phone.errors.push(error.message));
    page.on('console', (message) => {
      if (message.type() === 'error') phone.errors.push(message.text());
    });
    return phone;
  }

  static freshProfile() {
    return mkdtempSync(join(tmpdir(), 'huegrid-chromium-'));
  }

  static forget(profileFolder) {
    rmSync(profileFolder, { recursive: true, force: true });
  }

  constructor(context, page, cdp) {
    this.context = context;
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
  }

  async load(url) {
    await this.page.goto(url);
    await this.firstFrame();
  }

  // Milliseconds from the start of the navigation to the game's first frame.
  firstFrameTime() {
    return this.evaluate(() => performance.getEntriesByName('huegrid-first-frame')[0].startTime);
  }

  async reload() {
    await this.page.reload();
    await this.firstFrame();
  }

  async firstFrame() {
    for (const until = Date.now() + 120000; Date.now() < until;) {
      if (await this.evaluate(() => performance.getEntriesByName('huegrid-first-frame').length > 0)) return;
      await this.wait(0.05);
    }
    throw new Error('no first frame within two minutes');
  }

  // Runs fn(arg) in the page. Unlike Playwright's own evaluate this counts as no gesture of
  // the player's, which would let sound start before the first tap.
  async evaluate(fn, arg) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate', {
      expression: `(${fn})(${JSON.stringify(arg)})`,
      returnByValue: true,
      awaitPromise: true,
    });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
    return result.value;
  }

  close() {
    return this.context.close();
  }

  dump() {
    return this.evaluate(() => JSON.parse(Module.ccall('huegrid_dump', 'string', [], [])));
  }

  audioState() {
    return this.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
  }

  frameStats() {
    return this.evaluate(() => Module.page.stats);
  }

  canvasSize() {
    return this.evaluate(() => ({ width: Module.canvas.width, height: Module.canvas.height }));
  }

  // A cell ("@X,Y") or an object path, in page points.
  async where(target) {
    const found = await this.evaluate(
      (t) => JSON.parse(Module.ccall('huegrid_locate', 'string', ['string'], [t])), target);
    if (found.error) throw new Error(`${target}: ${found.error}`);
    return this.fromPixels(found.x, found.y);
  }

  async fromPixels(x, y) {
    const scale = await this.evaluate(() => Module.canvas.width / Module.canvas.clientWidth);
    return { x: x / scale, y: y / scale };
  }

  async touch(type, point) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [point] : [] });
  }

  wait(seconds) {
    return this.page.waitForTimeout(seconds * 1000);
  }

  async tap(target) {
    const point = typeof target === 'string' ? await this.where(target) : target;
    await this.touch('touchStart', point);
    await this.wait(0.05);
    await this.touch('touchEnd');
    await this.wait(0.1);
  }

  // A finger on cell (x1,y1), moved cell by cell to (x2,y2), lifted: a line of cells.
  async drag(x1, y1, x2, y2) {
    await this.touch('touchStart', await this.where(`@${x1},${y1}`));
    let x = x1;
    let y = y1;
    while (x !== x2 || y !== y2) {
      x += Math.sign(x2 - x);
      y += Math.sign(y2 - y);
      await this.wait(0.03);
      await this.touch('touchMove', await this.where(`@${x},${y}`));
    }
    await this.wait(0.03);
    await this.touch('touchEnd');
    await this.wait(0.1);
  }

  // Swipes the list under an object until the object is in the middle of the page, or on the
  // page with the list at its end.
  async scrollTo(target) {
    const view = await this.evaluate(() => ({ w: innerWidth, h: innerHeight }));
    let before = null;
    for (let swipe = 0; swipe < 30; ++swipe) {
      const at = await this.where(target);
      if (at.y > view.h * 0.2 && at.y < view.h * 0.8) return;
      if (before && Math.abs(at.y - before.y) < 1 && at.y > 0 && at.y < view.h) return;
      before = at;
      const [from, to] = at.y >= view.h * 0.8 ? [0.7, 0.35] : [0.35, 0.7];
      const x = view.w / 4; // on a tile of the left column: the gap between them takes no press
      await this.touch('touchStart', { x, y: view.h * from });
      for (let step = 1; step <= 8; ++step) {
        await this.wait(0.02);
        await this.touch('touchMove', { x, y: view.h * (from + ((to - from) * step) / 8) });
      }
      await this.touch('touchEnd');
      await this.wait(1);
    }
    throw new Error(`${target} never came into view`);
  }

  // Plays lines of the scripted driver's language (cell, drag, click, tap, wait) with touches.
  async play(script) {
    for (const line of script.split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'))) {
      const [command, ...words] = line.split(/\s+/);
      const numbers = words.map(Number);
      if (command === 'cell') await this.tap(`@${numbers[0]},${numbers[1]}`);
      else if (command === 'drag') await this.drag(...numbers);
      else if (command === 'click') await this.tap(words[0]);
      else if (command === 'tap') await this.tap(await this.fromPixels(numbers[0], numbers[1]));
      else if (command === 'wait') await this.wait(numbers[0]);
      else throw new Error(`not a command here: ${line}`);
    }
  }

  // The tab hidden or shown as a phone does when another app comes to the front. Headless
  // tabs never are hidden, so the page is told so as a browser would tell it.
  setHidden(hidden) {
    return this.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
  }

  async turn(viewport) {
    await this.page.setViewportSize(viewport);
    await this.wait(0.6);
  }

  screenshot(path) {
    return this.page.screenshot({ path });
  }
}

// The first game's tutorial (tests/scenario/TutorialStrokes.h): strokes and the step each
// leads to, then the press that ends it.
export const tutorial = [
  ['cell 5 5\ndrag 1 1 1 6', 1], // outside the highlight: nothing
  ['click UI/buttons/1', 1], // refused in step 1
  ['drag 0 0 9 0', 2],
  ['click UI/buttons/1', 2], // refused in step 2
  ['drag 7 1 7 9', 3],
  ['click UI/buttons/1', 4],
  ['drag 0 4 3 4', 5],
  ['cell 5 4', 6],
  ['drag 2 3 2 6', 7],
  ['cell 2 1', 8],
];

// The taps that paint every cell still empty, page by page (the driver's SolvingTaps).
export function solvingScript(board) {
  let script = '';
  let first = true;
  for (const page of board.pages) {
    let taps = '';
    page.cells.forEach((row, y) => row.forEach((state, x) => {
      if (state === 0) taps += `cell ${x} ${y}\n`;
    }));
    if (!taps) continue;
    if (!first || page.clr !== board.activeColor) script += `click UI/buttons/${page.clr}\n`;
    script += taps;
    first = false;
  }
  return script;
}
