// A new player on a phone, in the browser: the page loads, touches skip the splash, sound starts
// with the first tap, the tutorial is played with taps and drags, the first level is won, the
// phone is turned, and after a reload the progress is still there; a player whose second visit
// finds no network plays on with what the first visit kept; a photograph from the phone's
// picture chooser becomes a puzzle of its own. HUEGRID_SITE_URL is the served build (tools/web/e2e);
// with HUEGRID_SHOTS set, the screenshots for review are saved there.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { PhoneNetwork } from './PhoneNetwork.js';
import { landscape, PhonePage, portrait, solvingScript, tutorial } from './PhonePage.js';

const url = process.env.HUEGRID_SITE_URL;
const shots = process.env.HUEGRID_SHOTS;
const shot = (phone, name) => shots && phone.screenshot(join(shots, `web-${name}.png`));
const photo = fileURLToPath(new URL('../data/pictures/photo-balloon.jpg', import.meta.url));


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

  // The page showed the splash's first picture while it loaded: the game goes on with it in
  // full light, and each touch ends the picture on screen.
  let dump = await phone.dump();
  assert.equal(dump.splash.shown && dump.splash.picture, 0, 'the splash starts with its first picture');
  assert.ok(dump.splash.brightness > 0.9, `the first picture is in full light (${dump.splash.brightness})`);
  const middle = await phone.fromPixels(size.width / 2, size.height * 0.6);
  await phone.tap(middle);
  await phone.wait(0.3);
  dump = await phone.dump();
  assert.ok(!dump.splash.shown || dump.splash.picture === 1, 'a touch ends the first picture');
  await phone.tap(middle);
  await phone.wait(0.5);
  assert.equal((await phone.dump()).splash.shown, false, 'and another the second');
  assert.equal(await phone.audioState(), 'running', 'the first tap starts the sound');

  await phone.wait(0.5);
  assert.equal((await phone.dump()).audio.musicPlaying, true, 'the first volume\'s track plays');
  await phone.setHidden(true);
  assert.equal((await phone.dump()).audio.musicPlaying, false, 'a hidden tab is silent');
  await phone.setHidden(false);
  assert.equal((await phone.dump()).audio.musicPlaying, true, 'and sounds again when shown');

  dump = await phone.dump();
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

  // A photograph from the phone becomes a puzzle: the last volume's first tile opens the
  // phone's picture chooser.
  await phone.scrollTo('Menu/volumesList/18');
  await phone.play('click Menu/volumesList/18\nwait 0.5');
  assert.equal((await phone.dump()).menu.curVolume, -2, 'the player\'s own pictures are open');
  await shot(phone, 'my-pictures');
  const chooser = phone.page.waitForEvent('filechooser');
  await phone.tap('Menu/levelsList/0');
  const files = await chooser;
  assert.equal(await files.element().getAttribute('accept'), 'image/*');
  await files.setFiles(photo);
  for (let tries = 0; tries < 100 && !(await phone.dump()).windows.PictureMade.play; ++tries) {
    await phone.wait(0.1);
  }
  dump = await phone.dump();
  assert.equal(dump.windows.PictureMade.title, 'photo-balloon', 'the puzzle is shown before it is played');
  assert.deepEqual(dump.pictures.kept.map((p) => p.title), ['photo-balloon']);
  await shot(phone, 'picture-made');
  await phone.play('click PictureMade/play\nwait 2.5');
  dump = await phone.dump();
  assert.deepEqual([dump.board.vol, dump.board.w, dump.board.h], [-2, 25, 19], 'upright on the board');
  await shot(phone, 'picture-board');

  await phone.reload();
  await phone.wait(3);
  dump = await phone.dump();
  assert.deepEqual(dump.player.levels.map((l) => l.id), ['1_1'], 'the win is still there');
  assert.equal(dump.player.tutorial, -1, 'the tutorial stays done');
  assert.deepEqual(dump.pictures.kept.map((p) => p.title), ['photo-balloon'], 'and the puzzle kept');

  // Quitting leaves the page for the one the player came from.
  await phone.tap(await phone.fromPixels(size.width / 2, size.height / 2));
  await phone.page.goBack();
  await phone.wait(0.5);
  assert.ok((await phone.dump()).windows.MessageBox.shown, 'Back asks before quitting');
  await phone.play('click MessageBox/ok');
  await phone.page.waitForURL('about:blank', { timeout: 5000 });
  assert.deepEqual(phone.errors, [], 'no script errors on the page');
});

test('a Japanese phone fetches the faces of its texts and no other script\'s', async () => {
  const folder = PhonePage.freshProfile();
  const japanese = await PhonePage.open(url, folder, undefined, 'ja-JP');
  try {
    const size = await japanese.canvasSize();
    const middle = await japanese.fromPixels(size.width / 2, size.height * 0.6);
    await japanese.tap(middle);
    await japanese.wait(0.5);
    await japanese.tap(middle);
    await japanese.wait(3);
    assert.match((await japanese.dump()).tutorial.label, /[\u3040-\u30ff\u4e00-\u9fff]/, 'the tutorial speaks Japanese');
    const fonts = (await japanese.frameStats()).fetched.filter((path) => path.startsWith('fonts/')).sort();
    assert.deepEqual(fonts, ['fonts/japanese-bold.otf', 'fonts/japanese-regular.otf', 'fonts/latin-bold.ttf',
      'fonts/latin-regular.ttf'], 'its own faces and the Latin ones for the figures');
    await shot(japanese, 'tutorial-japanese');
    assert.deepEqual(japanese.errors, []);
  } finally {
    await japanese.close();
    PhonePage.forget(folder);
  }
});

test('after a first visit the game plays offline with what that visit kept', async () => {
  const network = await PhoneNetwork.start(url);
  const folder = PhonePage.freshProfile();
  let visitor;
  try {
    visitor = await PhonePage.open(network.url, folder);
    await visitor.wait(3);
    assert.ok(await visitor.evaluate(async () => Boolean((await navigator.serviceWorker.ready).active)),
      'a service worker keeps the page');
    await visitor.close();

    network.setOffline(true);
    const offline = Date.now();
    visitor = await PhonePage.open(network.url, folder);
    const size = await visitor.canvasSize();
    const middle = await visitor.fromPixels(size.width / 2, size.height * 0.6);
    await visitor.play('wait 0.5');
    await visitor.tap(middle);
    await visitor.wait(0.5);
    await visitor.tap(middle);
    await visitor.wait(0.5);
    for (const [strokes] of tutorial) await visitor.play(strokes);
    await visitor.play(`tap ${size.width / 2} ${size.height * 0.9}\nwait 0.5`);
    await visitor.play(solvingScript((await visitor.dump()).board));
    await visitor.wait(2);
    const dump = await visitor.dump();
    assert.deepEqual(dump.player.levels.map((l) => l.id), ['1_1'], 'the first level is won offline');
    assert.equal(dump.audio.musicPlaying, true, 'with its track');
    assert.equal(network.bytesBetween(offline), 0, 'and nothing crossed the network');
    await shot(visitor, 'won-offline');
    // Offline, the page's requests for what the first visit did not fetch fail, and say so.
    assert.deepEqual(visitor.errors.filter((e) => !e.includes('net::ERR_FAILED')), []);
  } finally {
    await visitor?.close();
    PhonePage.forget(folder);
    await network.stop();
  }
});
