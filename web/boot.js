// Page start-up around the game (velquor.js). tools/web-site.py puts it into
// the page itself, ahead of the style sheet, so that nothing waits for a file
// before it runs and:
// - the wasm is fetched and compiled from here while the page, its style and
//   velquor.js are still being read, and velquor.js instantiates that module
//   rather than fetching its own; it is fetched once only (WebKit fetches a
//   <link rel=preload> of it a second time, so there is none) and put in the
//   offline cache;
// - the canvas's WebGL2 context is made before the page is first painted
//   (velquorMakeContext, called from the page right after the canvas);
// - <html lang> says the language the game shows;
// - a start that fails (no WebGL2, the wasm or velquor.js not fetched, the
//   wasm not compiled, an exception before the first frame) shows a short
//   message in that language with a Retry button, instead of the loading
//   indicator for ever; <html data-failed> names the cause;
// - the offline cache is registered once the first frame is drawn, so that
//   filling it does not slow the first download, and the page takes a new
//   version of the game only when it reloads its scene with nothing left
//   unsaved (velquorTakeUpdate);
// - the browser's own gestures are kept off the page.
"use strict";

// The game's four languages, chosen as the game chooses them: the first
// preferred language, English for every other.
const failureTexts = {
  en: {
    webgl2: "Velquor needs WebGL2, which this browser does not offer.",
    fetch: "Velquor could not load its files. Check the connection and try again.",
    compile: "Velquor cannot start: this browser cannot run its code.",
    exception: "Velquor ran into a problem while starting.",
    retry: "Retry",
  },
  nl: {
    webgl2: "Velquor heeft WebGL2 nodig, en deze browser biedt dat niet.",
    fetch: "Velquor kon zijn bestanden niet laden. Controleer de verbinding en probeer het opnieuw.",
    compile: "Velquor kan niet starten: deze browser kan de code niet uitvoeren.",
    exception: "Velquor liep bij het starten tegen een probleem aan.",
    retry: "Opnieuw",
  },
  es: {
    webgl2: "Velquor necesita WebGL2, y este navegador no lo ofrece.",
    fetch: "Velquor no ha podido cargar sus archivos. Comprueba la conexión e inténtalo de nuevo.",
    compile: "Velquor no puede iniciarse: este navegador no puede ejecutar su código.",
    exception: "Velquor ha tenido un problema al iniciarse.",
    retry: "Reintentar",
  },
  fr: {
    webgl2: "Velquor a besoin de WebGL2, que ce navigateur n’offre pas.",
    fetch: "Velquor n’a pas pu charger ses fichiers. Vérifiez la connexion et réessayez.",
    compile: "Velquor ne peut pas démarrer : ce navigateur ne peut pas exécuter son code.",
    exception: "Velquor a rencontré un problème au démarrage.",
    retry: "Réessayer",
  },
};
// As the game reduces a language tag (engine/web/host.h, twoLetterLanguage):
// its language part when that is two ASCII letters, in lower case, else "".
function twoLetterLanguage(tag) {
  const language = tag.split(/[-_]/)[0];
  return /^[A-Za-z]{2}$/.test(language) ? language.toLowerCase() : "";
}
const preferred = twoLetterLanguage((navigator.languages && navigator.languages[0]) || navigator.language || "");
const shownLanguage = preferred in failureTexts ? preferred : "en";
document.documentElement.lang = shownLanguage;

const started = { drawn: false, failed: false };

// Shows the failure page; `cause` is one of webgl2, fetch, compile, exception.
function velquorFailed(cause, detail) {
  if (started.drawn || started.failed) return;
  started.failed = true;
  if (detail) console.error(`Velquor did not start (${cause}): ${detail}`);
  const texts = failureTexts[shownLanguage];
  const show = () => {
    document.getElementById("failure-message").textContent = texts[cause];
    const retry = document.getElementById("retry");
    retry.textContent = texts.retry;
    retry.addEventListener("click", () => location.reload());
    document.getElementById("failure").hidden = false;
    document.documentElement.dataset.failed = cause;
  };
  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", show);
  else show();
}

const ownVersion = document.documentElement.dataset.version;
const wasmFile = "velquor.wasm";

// The offline cache gets the very bytes downloaded here: the worker, which
// starts later, finds them there rather than downloading them again.
function keepForOffline(response) {
  if (response.ok && window.caches && "serviceWorker" in navigator) {
    const copy = response.clone();  // before compiling reads the body
    caches.open(`velquor-${ownVersion}`).then((cache) => cache.put(wasmFile, copy)).catch(() => {});
  }
  return response;
}

const compiledWasm = fetch(wasmFile)
  .catch((error) => Promise.reject({ cause: "fetch", error }))
  .then(keepForOffline)
  .then((response) =>
    response.ok
      ? WebAssembly.compileStreaming(response).catch((error) => Promise.reject({ cause: "compile", error }))
      : Promise.reject({ cause: "fetch", error: `${response.status} ${response.url}` }),
  );
compiledWasm.catch(({ cause, error }) => velquorFailed(cause, String(error)));

// The canvas's drawing buffer, here and for the game's window
// (engine/web/window.cpp), which reads both: at most 2 drawing pixels per CSS
// pixel (more costs a phone's battery and frame rate for detail nobody sees;
// text is crisp at 2x); plain RGBA8, since the renderer draws into
// multisampled buffers of its own and resolves them into it (the browser's
// own, with depth, would be made before the page may go on: about 25 of a
// bare page's 35 ms of context creation here).
function velquorPixelRatio() {
  return Math.min(window.devicePixelRatio || 1, 2);
}
const velquorContextAttributes = { antialias: false, depth: false };

// Made while the wasm downloads, and before the first paint: the GPU's own
// set-up, most of a context's cost (a quarter of a second here in a browser
// that has not used WebGL yet), then holds no frame the page shows. The
// game's window then takes this context.
function velquorMakeContext() {
  const canvas = document.getElementById("game");
  const box = canvas.getBoundingClientRect();
  const ratio = velquorPixelRatio();
  canvas.width = Math.max(1, Math.round(box.width * ratio));
  canvas.height = Math.max(1, Math.round(box.height * ratio));
  canvas.getContext("webgl2", velquorContextAttributes);
}

// The progress store (engine/web/store_file.cpp): IndexedDB "velquor",
// opened and read while the wasm downloads. Its "settings" store holds keys in
// records, each an object of key: value: keys that differ only in their
// numbers share one when each number falls in the same block of 250 (Bord10_2
// and Bord249_3 in "Bord#0_#0"), so a thousand kept boards take four records
// (a record costs a browser about as much as a few hundred entries) and a tap
// rewrites one.
// Making it carries over what earlier versions kept in localStorage (one JSON
// object), in the transaction that makes it: once, whole or not at all. That
// copy stays as it was; one that is no JSON object is kept aside, as before.
function velquorRecordOf(key) {
  return key.replace(/\d+/g, (number) => `#${Math.floor(number / 250)}`);
}
const oldStoreKey = "velquor.settings";
function carryOver(settings) {
  let text = null;
  try {
    text = localStorage.getItem(oldStoreKey);
  } catch {}  // no localStorage: nothing was kept there
  if (text == null) return;
  let saved = null;
  try {
    saved = JSON.parse(text);
  } catch {}
  if (saved && typeof saved == "object" && !Array.isArray(saved)) {
    const records = {};
    for (const key of Object.keys(saved)) {
      const name = velquorRecordOf(key);
      (records[name] = records[name] || {})[key] = saved[key];
    }
    for (const name of Object.keys(records)) settings.put(records[name], name);
    return;
  }
  try {
    localStorage.setItem(`${oldStoreKey}.unreadable-${Date.now()}`, text);
    localStorage.removeItem(oldStoreKey);
    console.log(`settings store: localStorage "${oldStoreKey}" could not be read; kept it aside and started afresh`);
  } catch {}
}

// Resolves to { db, keys, values } (the records the store holds), or to { why } when
// the browser opens no IndexedDB (then, within 5 s): the game then keeps its
// progress in memory and overwrites nothing.
const storeOpened = new Promise((resolve) => {
  const failed = (error) => resolve({ why: String(error) });
  setTimeout(failed, 5000, "IndexedDB did not open within 5 s");
  try {
    const opening = indexedDB.open("velquor", 1);
    opening.onupgradeneeded = () => carryOver(opening.result.createObjectStore("settings"));
    opening.onerror = () => failed(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const settings = db.transaction("settings").objectStore("settings");
      const keys = settings.getAllKeys();
      const values = settings.getAll();
      values.onsuccess = () => resolve({ db, keys: keys.result, values: values.result });
      values.onerror = () => failed(values.error);
    };
  } catch (error) {
    failed(error);
  }
}).then((opened) => (window.velquorStore = opened));

// The options velquor.js reads (app/web.cmake lets it read only these).
var Module = {
  instantiateWasm(imports, receiveInstance) {
    Promise.all([compiledWasm, storeOpened])
      .then(([module]) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
      .catch((error) => velquorFailed(error.cause ?? "exception", String(error.error ?? error)));
    return {};
  },
};

// A script that cannot be fetched fires "error" on its element, which does
// not bubble: it is heard on the way down. An exception before the first
// frame reaches the window as an error event too.
window.addEventListener(
  "error",
  (event) => {
    if (event.target instanceof HTMLScriptElement) velquorFailed("fetch", event.target.src);
    else if (event instanceof ErrorEvent) velquorFailed("exception", event.message);
  },
  true,
);
window.addEventListener("unhandledrejection", (event) => velquorFailed("exception", String(event.reason)));

window.addEventListener(
  "velquor-first-frame",
  () => {
    started.drawn = true;
    if ("serviceWorker" in navigator) watchForUpdates();
  },
  { once: true },
);

// ---- Updates: a new version is taken at a scene reload, never mid-puzzle.

// The worker says which version it caches; another than the page's own is
// an update, cached beside this page's files until every page has left them.
// It asks each page which version it runs before it deletes a set.
if ("serviceWorker" in navigator)
  navigator.serviceWorker.addEventListener("message", (event) => {
    const { version, which } = event.data ?? {};
    if (which) event.ports[0]?.postMessage({ version: ownVersion });
    if (version && version !== ownVersion) document.documentElement.dataset.update = version;
  });

function watchForUpdates() {
  const worker = navigator.serviceWorker;
  worker
    .register("sw.js")
    .then(() => worker.ready)
    .then((registration) => registration.active.postMessage({ loaded: ownVersion }));
}

// Called by the game as it reloads its scene: with a newer version cached,
// the page reloads into it once the store has committed what the game saved,
// and returns true. A reload would drop writes the store holds unsaved (the
// storage full): with those, the game goes on and the update waits for a
// later scene reload.
window.velquorTakeUpdate = function () {
  if (!("update" in document.documentElement.dataset)) return false;
  const store = window.velquorStore;
  if (!store?.settled) {
    location.reload();
    return true;
  }
  let going = true;
  store.settled((saved) => (going = saved) && location.reload());
  return going;
};

// iOS Safari zooms on a pinch even with user-scalable=no.
document.addEventListener("gesturestart", (event) => event.preventDefault());
document.addEventListener("contextmenu", (event) => event.preventDefault());
