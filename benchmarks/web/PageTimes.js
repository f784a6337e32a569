// The browser build's download and frame costs on an emulated phone: the time to the first
// frame at 9 Mbit/s with 170 ms latency on a first and a second visit, and the cost of the
// frames while the tutorial is played. Needs the build served (./play --web, or
// tools/web/serve.py) and the test's package (npm ci in tests/web):
//   node benchmarks/web/PageTimes.js http://localhost:8080/
import { PhonePage } from '../../tests/web/PhonePage.js';

const url = process.argv[2] || 'http://localhost:8080/';
const phoneNetwork = async (cdp) => {
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false,
    latency: 170,
    downloadThroughput: 9e6 / 8,
    uploadThroughput: 9e6 / 8,
  });
};

const profile = PhonePage.freshProfile();
try {
  let phone = await PhonePage.open(url, profile, phoneNetwork);
  const first = await phone.firstFrameTime();
  await phone.wait(2); // the cache is written after the first frame
  await phone.close();
  phone = await PhonePage.open(url, profile, phoneNetwork);
  const second = await phone.firstFrameTime();

  await phone.wait(3);
  const before = await phone.frameStats();
  await phone.play('drag 0 0 9 0\nwait 0.5\ndrag 7 1 7 9\nwait 0.5\nclick UI/buttons/1\nwait 1\ndrag 0 4 3 4\nwait 1');
  const after = await phone.frameStats();
  await phone.close();

  const frames = after.frames - before.frames;
  const recent = after.recentMs.slice(-frames).sort((a, b) => a - b);
  const at = (q) => recent[Math.min(recent.length - 1, Math.floor(q * recent.length))];
  console.log(`first frame, first visit:  ${(first / 1000).toFixed(2)} s`);
  console.log(`first frame, second visit: ${(second / 1000).toFixed(2)} s`);
  console.log(`frames while playing: ${frames}, mean ${((after.totalMs - before.totalMs) / frames).toFixed(2)} ms, ` +
    `median ${at(0.5).toFixed(2)} ms, 95% ${at(0.95).toFixed(2)} ms, max ${recent[recent.length - 1].toFixed(2)} ms`);
} finally {
  PhonePage.forget(profile);
}
