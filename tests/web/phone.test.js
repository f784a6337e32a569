// A new player on a phone, in the browser: the page loads, sound starts with the first tap, the
// tutorial is played with taps and drags, the first level is won, the phone is turned, and after
// a reload the progress is still there. HUEGRID_SITE_URL is the served build (tools/web/e2e);
// with HUEGRID_SHOTS set, the screenshots for review are saved there.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { landscape, PhonePage, portrait, solvingScript } from './PhonePage.js';

const url = process.env.HUEGRID_SITE_URL;
const shots = process.env.HUEGRID_SHOTS;
const shot = (phone, name) => shots && phone.screenshot(join(shots, `web-${name}.png`));

// The first game's tutorial (tests/scenario/TutorialStrokes.h), then the press that ends it.
const tutorial = [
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

// Every part of the board lies on the canvas: the grid, its clues and the colour bar.
async function assertBoardShown(phone, what) {
  const { width, height } = await phone.canvasSize();
  const [left, top, w, h] = (await phone.dump()).board.fieldRect;
  assert.ok(w > 100 && h > 100, `${what}: the grid has room (${w}x${h})`);
  assert.ok(left >= 0 && top >= 0 && left + w <= width && top + h <= height,
    `${what}: the grid ${[left, top, w, h]} lies inside ${width}x${height}`);
  const view = await phone.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  for (const part of ['@0,0', '@9,9', 'UI/buttons/1', 'UI/buttons/2']) {
    const at = await phone.where(part);
    assert.ok(at.x >= 0 && at.y >= 0 && at.x <= view.w && at.y <= view.h, `${what}: ${part} at ${at.x},${at.y}`);
  }
}

let profile;
let phone;
before(async () => {
  assert.ok(url, 'HUEGRID_SITE_URL names the served build');
  profile = PhonePage.freshProfile();
  phone = await PhonePage.open(url, profile);
});
after(async () => {
  await phone?.close();
  PhonePage.forget(profile);
});

test('a new player wins the first level by touch and finds it kept after a reload', async () => {
  const size = await phone.canvasSize();
  assert.deepEqual(size, { width: portrait.width * 2, height: portrait.height * 2 },
    'the canvas fills the page at the device pixel ratio');
  assert.equal(await phone.audioState(), 'suspended', 'no sound before a gesture');
  await shot(phone, 'first-frame');

  await phone.wait(2.5); // the splash over the first board
  await phone.tap(await phone.fromPixels(size.width / 2, size.height * 0.6));
  await phone.wait(0.5);
  assert.equal(await phone.audioState(), 'running', 'the first tap starts the sound');

  await phone.wait(0.5);
  assert.equal((await phone.dump()).audio.musicPlaying, true, 'the first volume\'s track plays');
  await phone.setHidden(true);
  assert.equal((await phone.dump()).audio.musicPlaying, false, 'a hidden tab is silent');
  await phone.setHidden(false);
  assert.equal((await phone.dump()).audio.musicPlaying, true, 'and sounds again when shown');

  let dump = await phone.dump();
  assert.equal(dump.screen, 'game');
  assert.equal(dump.tutorial.step, 1);
  for (const [strokes, step] of tutorial) {
    await phone.play(strokes);
    dump = await phone.dump();
    assert.equal(dump.tutorial.step, step, `after ${strokes}`);
  }
  await shot(phone, 'board-in-play');
  await phone.play(`tap ${size.width / 2} ${size.height * 0.9}`);
  await phone.wait(0.5);

  await phone.turn(landscape);
  await assertBoardShown(phone, 'landscape');
  await shot(phone, 'board-landscape');
  await phone.turn(portrait);
  await assertBoardShown(phone, 'portrait again');

  const saves = (await phone.frameStats()).dataSaves;
  await phone.play(solvingScript((await phone.dump()).board));
  await phone.wait(2);
  dump = await phone.dump();
  assert.deepEqual(dump.player.levels.map((l) => l.id), ['1_1'], 'the first level is won');
  assert.ok((await phone.frameStats()).dataSaves > saves, 'the win reached IndexedDB');
  await shot(phone, 'won');

  await phone.play('click continueButton\nwait 2.5');
  assert.equal((await phone.dump()).screen, 'menu_mobile');
  await shot(phone, 'start-screen');
  await phone.turn(landscape);
  await shot(phone, 'start-screen-landscape');
  await phone.turn(portrait);

  // The phone's Back gesture is the game's Escape: here it asks whether to quit.
  await phone.page.goBack();
  await phone.wait(0.5);
  dump = await phone.dump();
  assert.ok(dump.windows.MessageBox.shown, 'Back asks before quitting');
  await phone.play('click MessageBox/cancel\nwait 0.5');
  assert.equal((await phone.dump()).screen, 'menu_mobile', 'and stays on cancel');

  await phone.play('click MenuMobile/game1\nwait 2.7\nclick MessageBox/ok\nwait 0.5');
  assert.equal((await phone.dump()).menu.panel, 'volumes');
  await shot(phone, 'level-browser');
  await phone.turn(landscape);
  await shot(phone, 'level-browser-landscape');
  await phone.turn(portrait);

  await phone.reload();
  await phone.wait(3);
  dump = await phone.dump();
  assert.deepEqual(dump.player.levels.map((l) => l.id), ['1_1'], 'the win is still there');
  assert.equal(dump.player.tutorial, -1, 'the tutorial stays done');

  // Quitting leaves the page for the one the player came from.
  await phone.tap(await phone.fromPixels(size.width / 2, size.height / 2));
  await phone.page.goBack();
  await phone.wait(0.5);
  assert.ok((await phone.dump()).windows.MessageBox.shown, 'Back asks before quitting');
  await phone.play('click MessageBox/ok');
  await phone.page.waitForURL('about:blank', { timeout: 5000 });
  assert.deepEqual(phone.errors, [], 'no script errors on the page');
});

test('a Japanese phone has its faces before the first frame and the others after it', async () => {
  const folder = PhonePage.freshProfile();
  const japanese = await PhonePage.open(url, folder, undefined, 'ja-JP');
  try {
    const times = await japanese.evaluate(() => ({
      firstFrame: performance.getEntriesByName('huegrid-first-frame')[0].startTime,
      fonts: performance.getEntriesByType('resource').filter((r) => r.name.includes('/fonts/'))
        .map((r) => ({ name: r.name.replace(/.*\/fonts\/|\?.*/g, ''), end: r.responseEnd })),
    }));
    const before = times.fonts.filter((f) => f.end <= times.firstFrame).map((f) => f.name).sort();
    assert.deepEqual(before, ['japanese-bold.otf', 'japanese-regular.otf']);
    await japanese.wait(5);
    const size = await japanese.canvasSize();
    await japanese.tap(await japanese.fromPixels(size.width / 2, size.height * 0.6));
    await japanese.wait(1.5);
    assert.match((await japanese.dump()).tutorial.label, /[\u3040-\u30ff\u4e00-\u9fff]/, 'the tutorial speaks Japanese');
    await shot(japanese, 'tutorial-japanese');
    assert.deepEqual(japanese.errors, []);
  } finally {
    await japanese.close();
    PhonePage.forget(folder);
  }
});
