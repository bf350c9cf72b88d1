// The offline cache. The first visit stores every file of the game under a
// name that changes with their content; from then on each file comes from
// the cache, so the game starts with no network at all. A new build brings a
// new name: its files are fetched afresh and the old cache is deleted.
// tools/web-build.sh fills in the version and the file list.
"use strict";

const CACHE = "velquor-@VERSION@";
const FILES = ["./", @FILES@];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(CACHE)
      // Asked again of the server, which answers "not modified" for what the
      // page has just downloaded: nothing is fetched twice.
      .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: "no-cache" }))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(
          names.filter((name) => name.startsWith("velquor-") && name !== CACHE).map((name) => caches.delete(name)),
        ),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches
      .open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((cached) => cached || fetch(event.request)),
  );
});
