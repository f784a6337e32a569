// The browser build's service worker: it keeps the page and every file of the game fetched so
// far, so that a later visit needs no network and the game plays offline. A file asked for by
// its hash (NAME?v=HASH) never changes: it is answered from the cache whenever the cache has it.
// The page is answered from the cache as well and fetched again meanwhile, for the next visit;
// as a page names the hashes of its code and data, it always runs with the files it names,
// never with an older code beside a newer data package. web/loader.js fills the same cache with
// what it fetched before this worker took over, and tells it which files its build still uses.
'use strict';
const CACHE = 'huegrid';
const page = () => new URL('./', self.registration.scope).href;

self.addEventListener('install', (event) => {
  // The page comes from the HTTP cache or a revalidation: the visit that installs us fetched it.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.add(page())).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

async function keptForGood(request) {
  const cache = await caches.open(CACHE);
  const kept = await cache.match(request);
  if (kept) return kept;
  const response = await fetch(request);
  if (response.ok) await cache.put(request, response.clone());
  return response;
}

async function keptPage(event) {
  const cache = await caches.open(CACHE);
  const fresh = fetch(event.request).then(async (response) => {
    if (response.ok) await cache.put(page(), response.clone());
    return response;
  });
  const kept = await cache.match(page());
  if (!kept) return fresh;
  event.waitUntil(fresh.catch(() => {})); // offline: the kept page serves
  return kept;
}

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== location.origin) return;
  if (url.searchParams.has('v')) {
    event.respondWith(keptForGood(request));
  } else if (request.mode === 'navigate' && (url.href === page() || url.href === `${page()}index.html`)) {
    event.respondWith(keptPage(event));
  }
});

// The page's build names every file it uses: files of older builds leave the cache.
self.addEventListener('message', (event) => {
  const keep = event.data && event.data.keep;
  if (!Array.isArray(keep)) return;
  const current = new Set(keep.map((url) => new URL(url, self.registration.scope).href));
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    for (const request of await cache.keys()) {
      if (new URL(request.url).searchParams.has('v') && !current.has(request.url)) await cache.delete(request);
    }
  }));
});
