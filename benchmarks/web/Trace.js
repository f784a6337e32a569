// A trace of a page through the DevTools protocol (what Chromium's Performance panel records),
// written to a file, with a summary of where the time went until a given moment: the page's
// user timing marks, when each file was asked for and when it came, and for the page's main
// thread and the GPU process the names that took the most time of their own (self time), and
// the page's functions that the sampling profiler found running most (a build linked with
// --profiling-funcs names the game's own).
import { writeFileSync } from 'node:fs';

const categories = [
  'devtools.timeline', 'disabled-by-default-devtools.timeline', 'disabled-by-default-devtools.timeline.frame',
  'blink.user_timing', 'loading', 'v8', 'v8.wasm', 'disabled-by-default-v8.wasm.detailed', 'gpu',
  'toplevel', 'benchmark', 'cc', 'viz', 'disabled-by-default-v8.cpu_profiler',
];

export class Trace {
  static async start(cdp) {
    const trace = new Trace(cdp);
    cdp.on('Tracing.dataCollected', ({ value }) => trace.events.push(...value));
    await cdp.send('Tracing.start', { transferMode: 'ReportEvents', traceConfig: { includedCategories: categories } });
    return trace;
  }

  constructor(cdp) {
    this.cdp = cdp;
    this.events = [];
  }

  // Ends the trace, writes it to `file` and sums up each of the `spans`: name → [from, to],
  // milliseconds after the navigation's start.
  async stop(file, spans) {
    const done = new Promise((resolve) => this.cdp.once('Tracing.tracingComplete', resolve));
    await this.cdp.send('Tracing.end');
    await done;
    writeFileSync(file, JSON.stringify({ traceEvents: this.events }));
    return summarize(this.events, spans);
  }
}

function threadsNamed(events, name) {
  return events.filter((e) => e.ph === 'M' && e.name === 'thread_name' && e.args.name === name)
    .map((e) => `${e.pid}:${e.tid}`);
}

// Self time by event name on one thread, between `from` and `to` (microseconds).
function selfTimes(events, thread, from, to) {
  const spans = events.filter((e) => e.ph === 'X' && `${e.pid}:${e.tid}` === thread &&
    e.ts + (e.dur || 0) >= from && e.ts <= to).sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const self = new Map();
  const stack = [];
  const add = (name, us) => self.set(name, (self.get(name) || 0) + us);
  for (const span of spans) {
    while (stack.length && stack.at(-1).end <= span.ts) stack.pop();
    const start = Math.max(span.ts, from);
    const end = Math.min(span.ts + (span.dur || 0), to);
    if (end <= start) continue;
    if (stack.length) add(stack.at(-1).name, -(end - start));
    add(span.name, end - start);
    stack.push({ name: span.name, end: span.ts + (span.dur || 0) });
  }
  return [...self.entries()].filter(([, us]) => us > 0).sort((a, b) => b[1] - a[1]).slice(0, 12)
    .map(([name, us]) => [name, Math.round(us / 1000)]);
}

// Sampled time by function on one thread, between `from` and `to` (microseconds), from the
// profiler's chunks.
function sampledFunctions(events, thread, from, to) {
  const nodes = new Map();
  const self = new Map();
  let at = null;
  // The thread's profile is the one started on it; its chunks come from the profiler's thread.
  const profile = events.find((x) => x.name === 'Profile' && `${x.pid}:${x.tid}` === thread);
  const chunks = events.filter((x) => (x.name === 'Profile' || x.name === 'ProfileChunk') && profile &&
    x.pid === profile.pid && x.id === profile.id);
  for (const e of chunks) {
    if (e.name === 'Profile') at = e.args.data.startTime;
    const data = e.args.data?.cpuProfile;
    for (const node of data?.nodes || []) nodes.set(node.id, node.callFrame.functionName || node.callFrame.url || '(anonymous)');
    const deltas = e.args.data?.timeDeltas || [];
    (data?.samples || []).forEach((id, i) => {
      at += deltas[i] || 0;
      if (at < from || at > to) return;
      const name = nodes.get(id) || '?';
      self.set(name, (self.get(name) || 0) + (deltas[i + 1] || deltas[i] || 0));
    });
  }
  return [...self.entries()].filter(([name]) => name !== '(idle)').sort((a, b) => b[1] - a[1])
    .slice(0, 25).map(([name, us]) => [name, Math.round(us / 1000)]);
}

function summarize(events, spans) {
  const navigation = events.find((e) => e.name === 'navigationStart' && e.args?.data?.isLoadingMainFrame) ||
    events.find((e) => e.name === 'navigationStart');
  if (!navigation) return { error: 'no navigation in the trace' };
  const origin = navigation.ts;
  const ms = (ts) => Math.round((ts - origin) / 1000);
  const marks = events.filter((e) => e.cat.includes('blink.user_timing') && e.name.startsWith('huegrid'))
    .map((e) => [e.name, ms(e.ts)]);
  const sent = new Map();
  const files = [];
  for (const e of events) {
    const data = e.args?.data;
    if (e.name === 'ResourceSendRequest') sent.set(data.requestId, { url: data.url, at: ms(e.ts) });
    if (e.name === 'ResourceFinish' && sent.has(data.requestId)) {
      const request = sent.get(data.requestId);
      files.push([new URL(request.url).pathname.split('/').pop(), request.at, ms(data.finishTime * 1e6 || e.ts)]);
    }
  }
  const main = threadsNamed(events, 'CrRendererMain');
  const pageThread = main.find((t) => events.some((e) => `${e.pid}:${e.tid}` === t && e.name === 'FunctionCall')) || main[0];
  const gpu = threadsNamed(events, 'CrGpuMain')[0];
  const summary = { marks, files: files.sort((a, b) => a[1] - b[1]).slice(0, 20) };
  for (const [name, [fromMs, toMs]] of Object.entries(spans)) {
    const from = origin + fromMs * 1000;
    const to = origin + toMs * 1000;
    summary[name] = {
      fromMs: Math.round(fromMs), toMs: Math.round(toMs),
      mainThreadSelfMs: pageThread ? selfTimes(events, pageThread, from, to) : [],
      gpuSelfMs: gpu ? selfTimes(events, gpu, from, to) : [],
      sampledFunctionsMs: pageThread ? sampledFunctions(events, pageThread, from, to) : [],
    };
  }
  return summary;
}
