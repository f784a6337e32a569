// A phone's network between the browser and a served site, on this machine: a proxy in front of
// the site that gives every answer the latency of the network and shares its bandwidth among
// all answers, counts the bytes it passes with the time they were passed, and can go offline.
// It stands in front of everything the browser asks, the service worker's fetches too, which
// the browser's own network emulation does not slow down.
import http from 'node:http';

export class PhoneNetwork {
  // `target`: the site's address; `latency` in milliseconds and `bitsPerSecond` (0: no limit).
  static async start(target, { latency = 0, bitsPerSecond = 0, port = 0 } = {}) {
    const network = new PhoneNetwork(new URL(target), latency, bitsPerSecond);
    await new Promise((resolve) => network.server.listen(port, '127.0.0.1', resolve));
    return network;
  }

  constructor(target, latency, bitsPerSecond) {
    this.target = target;
    this.latency = latency;
    this.bitsPerSecond = bitsPerSecond;
    this.offline = false;
    this.passed = []; // { at: epoch milliseconds, bytes, url }
    this.lineFreeAt = 0;
    this.agent = new http.Agent({ keepAlive: true });
    this.sockets = new Set();
    this.server = http.createServer((request, response) => this.pass(request, response));
    this.server.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
  }

  // The address the browser is sent to: the site's path on the proxy.
  get url() {
    return `http://localhost:${this.server.address().port}${this.target.pathname}`;
  }

  setOffline(offline) {
    this.offline = offline;
    if (offline) for (const socket of this.sockets) socket.destroy();
  }

  bytesBetween(from, to = Infinity) {
    return this.passed.filter((p) => p.at >= from && p.at <= to).reduce((sum, p) => sum + p.bytes, 0);
  }

  requestsBetween(from, to = Infinity) {
    return new Set(this.passed.filter((p) => p.at >= from && p.at <= to).map((p) => p.request)).size;
  }

  // Resolves when the line has carried `bytes` more, after what was queued before them.
  carry(bytes) {
    if (!this.bitsPerSecond) return Promise.resolve();
    const now = Date.now();
    this.lineFreeAt = Math.max(now, this.lineFreeAt) + (bytes * 8 * 1000) / this.bitsPerSecond;
    return new Promise((resolve) => setTimeout(resolve, this.lineFreeAt - now));
  }

  record(bytes, request) {
    this.passed.push({ at: Date.now(), bytes, request });
  }

  pass(request, response) {
    if (this.offline) {
      request.socket.destroy();
      return;
    }
    const arrived = Date.now();
    const headers = { ...request.headers, host: this.target.host };
    const upstream = http.request({
      host: this.target.hostname, port: this.target.port, path: request.url, method: request.method,
      headers, agent: this.agent,
    }, (answer) => {
      // The whole answer first (a site's files are small), then its way over the line.
      const chunks = [];
      answer.on('data', (chunk) => chunks.push(chunk));
      answer.on('end', () => this.send(request, response, answer, Buffer.concat(chunks), arrived));
    });
    upstream.on('error', () => request.socket.destroy());
    request.pipe(upstream);
  }

  async send(request, response, answer, body, arrived) {
    await new Promise((resolve) => setTimeout(resolve, Math.max(0, arrived + this.latency - Date.now())));
    const head = Object.entries(answer.headers).reduce((n, [k, v]) => n + k.length + String(v).length + 4, 17);
    await this.carry(head);
    if (this.offline) {
      request.socket.destroy();
      return;
    }
    this.record(head, request);
    response.writeHead(answer.statusCode, answer.headers);
    // In pieces, so that answers at the same time share the line as on a network.
    for (let at = 0; at < body.length; at += 16384) {
      const piece = body.subarray(at, at + 16384);
      await this.carry(piece.length);
      if (this.offline) {
        request.socket.destroy();
        return;
      }
      this.record(piece.length, request);
      response.write(piece);
    }
    response.end();
  }

  async stop() {
    for (const socket of this.sockets) socket.destroy();
    this.agent.destroy();
    await new Promise((resolve) => this.server.close(resolve));
  }
}
