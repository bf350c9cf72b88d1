// The offline cache. Each version of the game is one set of files whose
// names carry their content's hash, cached under the version's name; from
// then on each file comes from the cache, so the game starts with no network
// at all. A new version's worker caches its set beside the old one and takes
// over at once, but a running page keeps its own set: the new page comes
// with the next page load (the game reloads the page at its next scene
// reload, never mid-puzzle). A set is deleted once no open page uses it.
// tools/web-site.py fills in the version and the file list.
"use strict";

const VERSION = "@VERSION@";
const CACHE = `velquor-${VERSION}`;
const FILES = [@FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => Promise.all(FILES.map((file) => cacheOnce(cache, file))))
      .then(() => self.skipWaiting()),
  );
});

// The page puts the wasm it downloaded into this cache itself (web/boot.js),
// so it is not fetched again here. The other hashed files come from the HTTP
// cache, which has them from the page's own download; the page itself is
// asked again ("not modified").
async function cacheOnce(cache, file) {
  if (await cache.match(file)) return;
  await cache.add(new Request(file, file === "./" ? { cache: "no-cache" } : {}));
}

self.addEventListener("activate", (event) => {
  event.waitUntil(
    self.clients
      .claim()
      .then(() => openPages())
      .then((pages) => pages.forEach((page) => page.postMessage({ version: VERSION })))
      .then(() => deleteUnusedSets()),
  );
});

// A page says it has loaded once it has drawn its first frame: it may have
// left an older version behind.
self.addEventListener("message", (event) => {
  if (!event.data?.loaded || !event.source) return;
  event.source.postMessage({ version: VERSION });
  event.waitUntil(deleteUnusedSets());
});

// Every open page of the game, those not controlled by this worker too (a
// page of an older version, or the first visit before the worker claims it).
function openPages() {
  return self.clients.matchAll({ type: "window", includeUncontrolled: true });
}

// The version a page runs, as it answers (web/boot.js); null when it does not.
function versionOf(page) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    const silence = setTimeout(() => resolve(null), 3000);
    channel.port1.onmessage = (event) => {
      clearTimeout(silence);
      resolve(event.data?.version ?? null);
    };
    page.postMessage({ which: true }, [channel.port2]);
  });
}

// Deletes the sets no open page runs; while a page does not say which it
// runs, every set stays.
async function deleteUnusedSets() {
  const versions = await Promise.all((await openPages()).map(versionOf));
  if (versions.includes(null)) return;
  const used = new Set([CACHE, ...versions.map((version) => `velquor-${version}`)]);
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith("velquor-") && !used.has(name)).map((name) => caches.delete(name)));
}

function isThePage(request) {
  const scope = new URL(self.registration.scope).pathname;
  const path = new URL(request.url).pathname;
  return request.mode === "navigate" && (path === scope || path === `${scope}index.html`);
}

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  // A page load gets this version's page; any other file is looked up in
  // every set, so a page of an older version still finds its own.
  const cached = isThePage(event.request)
    ? caches.open(CACHE).then((cache) => cache.match("./"))
    : caches.match(event.request, { ignoreSearch: true });
  event.respondWith(cached.then((response) => response || fetch(event.request)));
});
