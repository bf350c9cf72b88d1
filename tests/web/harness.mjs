// What the browser tests and the figures script share: the site's static
// server on 127.0.0.1, the browser engine under test (browsers.mjs; the
// VELQUOR_BROWSER environment variable names it, chromium by default), and
// the game's test hook (window.velquorState, described in engine/web/test_hook.h).
import { spawn } from "node:child_process";
import path from "node:path";
import { createInterface } from "node:readline";
import { after, afterEach } from "node:test";
import { fileURLToPath } from "node:url";

import { closeEveryPhone, launchEngine } from "./browsers.mjs";

export { closeEveryPhone, engineNames, launchEngine, phoneScreen } from "./browsers.mjs";

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// The assembled site: VELQUOR_WEB_SITE, else what `tools/web-build.sh` makes by default.
export const siteDir = process.env.VELQUOR_WEB_SITE ?? path.join(repoRoot, "build/web");

export const engineUnderTest = process.env.VELQUOR_BROWSER ?? "chromium";

// Where earlier versions of the game kept their settings: one JSON object
// under this localStorage key, carried over into the store at the first start.
export const storeKey = "velquor.settings";

// The angle in degrees between two rotations given as [x, y, z, w].
export function rotationAngle(a, b) {
  const dot = Math.abs(a.reduce((sum, value, i) => sum + value * b[i], 0));
  return (2 * Math.acos(Math.min(1, dot)) * 180) / Math.PI;
}

// Serves `dir` with web/serve.py on a free port until stop() is called;
// `requests` lists what it answered, as { path, status, bytes }.
export async function startServer(dir = siteDir) {
  const server = spawn("python3", [path.join(repoRoot, "web/serve.py"), dir, "--port", "0"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const exited = new Promise((resolve) => server.once("exit", resolve));
  const requests = [];
  createInterface({ input: server.stderr }).on("line", (line) => {
    const answered = /"GET (\S+) HTTP\/[\d.]+" (\d{3}) (\d+|-)/.exec(line);
    if (answered)
      requests.push({ path: answered[1], status: Number(answered[2]), bytes: Number(answered[3]) || 0 });
  });
  const url = await new Promise((resolve, reject) => {
    createInterface({ input: server.stdout }).once("line", resolve);
    server.once("exit", (code) => reject(new Error(`web/serve.py ended (${code}) before serving`)));
  });
  return {
    url,
    requests,
    async stop() {
      server.kill();
      await exited;
    },
  };
}

// A test file's site and engine (the one VELQUOR_BROWSER names unless `name`
// is given), both stopped when its tests end; each test's phones are closed
// after it.
export async function servedGame(name = engineUnderTest) {
  const [server, engine] = await Promise.all([startServer(), launchEngine(name)]);
  afterEach(closeEveryPhone);
  after(() => Promise.all([engine.close(), server.stop()]));
  return { server, engine };
}

// A new phone of `engine` (with newPhone's `options`) whose store resumes
// `puzzle`, with the game open at `url`.
export async function openResumed(engine, url, puzzle, options) {
  const phone = await engine.newPhone(options);
  await fillStore(phone, url, { Spelkeus: puzzle });
  return openGame(phone, url);
}

// Opens the game on `phone` and waits for its first frame.
export async function openGame(phone, url) {
  await phone.goto(url);
  await firstFrame(phone);
  return phone;
}

export function firstFrame(phone) {
  return phone.waitFor(() => document.documentElement.dataset.ready !== undefined);
}

// Puts `settings` (an object, or the stored text itself) where earlier
// versions kept them, in the site at `url` before the game first runs there:
// its first start carries them over.
export async function fillStore(phone, url, settings) {
  // A page of the site that runs nothing (the service worker's source, shown
  // as text): the store is the site's.
  await phone.goto(new URL("sw.js", url).href);
  await phone.evaluate(
    ([key, text]) => localStorage.setItem(key, text),
    [storeKey, typeof settings === "string" ? settings : JSON.stringify(settings)],
  );
}

// The records of the game's store (IndexedDB "velquor", "settings"), as an
// object of name: record; null before the game first made it.
export function storedRecords(phone) {
  return phone.evaluate(
    () =>
      new Promise((resolve, reject) => {
        const opening = indexedDB.open("velquor", 1);
        // Opening makes no store the game has not made itself.
        opening.onupgradeneeded = () => opening.transaction.abort();
        opening.onerror = () => resolve(null);
        opening.onsuccess = () => {
          const db = opening.result;
          const settings = db.transaction("settings").objectStore("settings");
          const [keys, values] = [settings.getAllKeys(), settings.getAll()];
          values.onsuccess = () => {
            db.close();
            resolve(Object.fromEntries(keys.result.map((key, i) => [key, values.result[i]])));
          };
          values.onerror = () => reject(values.error);
        };
      }),
  );
}

// What the game's store holds (its keys in records, each an object of key:
// value), as one object of key: value; null before the game first made it.
export async function storedSettings(phone) {
  const records = await storedRecords(phone);
  return records && Object.assign({}, ...Object.values(records));
}

// Waits until the store holds a value for `key` (`value` when given) and
// returns what it holds.
export async function storeWith(phone, key, { value, timeout = 30000 } = {}) {
  const until = Date.now() + timeout;
  for (;;) {
    const stored = await storedSettings(phone);
    if (stored && key in stored && (value === undefined || stored[key] === value)) return stored;
    if (Date.now() > until) throw new Error(`the store never held ${key}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Writes `entries` (key: any value) into the game's store as another script
// of the site could, each into its record as the game's page names it
// (velquorRecordOf), and tells the game's tabs as its own saves do. With
// `records`, `entries` are whole records (name: any value) put as they are.
export function writeStore(phone, entries, { records = false } = {}) {
  return phone.evaluate(
    ([written, whole]) =>
      new Promise((resolve, reject) => {
        const opening = indexedDB.open("velquor", 1);
        opening.onupgradeneeded = () => opening.result.createObjectStore("settings");
        opening.onerror = () => reject(opening.error);
        opening.onsuccess = () => {
          const db = opening.result;
          const transaction = db.transaction("settings", "readwrite");
          const settings = transaction.objectStore("settings");
          if (whole) for (const [name, record] of Object.entries(written)) settings.put(record, name);
          else {
            const changed = {};
            for (const [key, value] of Object.entries(written)) {
              const name = window.velquorRecordOf(key);
              (changed[name] ??= {})[key] = value;
            }
            for (const [name, entries] of Object.entries(changed))
              settings.get(name).onsuccess = (event) => settings.put({ ...event.target.result, ...entries }, name);
          }
          transaction.oncomplete = () => {
            db.close();
            window.velquorTold = new BroadcastChannel("velquor.settings");
            window.velquorTold.postMessage(0);
            resolve(true);
          };
          transaction.onabort = () => reject(transaction.error);
        };
      }),
    [entries, records],
  );
}

// Runs in the page (evaluate, beforeEveryPage): from then on the browser
// refuses every write to the store, as a full storage does, until the page
// calls window.roomInStorage().
export function fillStorage() {
  const put = IDBObjectStore.prototype.put;
  window.roomInStorage = () => {
    IDBObjectStore.prototype.put = put;
  };
  IDBObjectStore.prototype.put = () => {
    throw new DOMException("full", "QuotaExceededError");
  };
}

// Runs in the page: fills the site's storage to its quota with a database of
// its own, in pieces down to a byte, so that the browser aborts the next
// transaction that needs room (QuotaExceededError), and keeps it full (room
// a closed connection gives back is taken again) until window.roomInQuota()
// deletes that database.
export async function fillQuota() {
  // One connection a piece: Firefox closes one whose transaction ran out of room.
  const filler = () =>
    new Promise((resolve, reject) => {
      const opening = indexedDB.open("filler", 1);
      opening.onupgradeneeded = () => opening.result.createObjectStore("pieces", { autoIncrement: true });
      opening.onsuccess = () => resolve(opening.result);
      opening.onerror = () => reject(opening.error);
    });
  // Random bytes, which the browser cannot compress; true once stored.
  const put = async (size) => {
    const db = await filler();
    const piece = new Uint8Array(size);
    for (let at = 0; at < size; at += 65536) crypto.getRandomValues(piece.subarray(at, Math.min(size, at + 65536)));
    const transaction = db.transaction("pieces", "readwrite");
    transaction.objectStore("pieces").add(piece);
    return new Promise((resolve) => {
      transaction.oncomplete = () => resolve(true);
      transaction.onabort = () => resolve(false);
    }).finally(() => db.close());
  };
  const fill = async (from) => {
    for (let size = from; size >= 1; size >>= 2) while (await put(size));
  };
  await fill(1 << 18);
  let full = true;
  const keepFull = () => full && fill(1 << 12).then(() => setTimeout(keepFull, 50));
  keepFull();
  window.roomInQuota = () =>
    new Promise((resolve, reject) => {
      full = false;
      const deleting = indexedDB.deleteDatabase("filler");
      deleting.onsuccess = resolve;
      deleting.onerror = () => reject(deleting.error);
    });
}

// The line the page shows the player while the store refuses, or null.
export function storeNotice(phone) {
  return phone.evaluate(() => {
    const notice = document.getElementById("store-notice");
    return notice && !notice.hidden ? notice.textContent : null;
  });
}

export function gameState(phone) {
  return phone.evaluate(() => window.velquorState());
}

// Waits until every cube of the board has been revealed.
export async function allCubesShown(phone) {
  await phone.waitFor(() => {
    const { cubes } = window.velquorState();
    return cubes.length === 56 && cubes.every((cube) => cube.shown);
  });
  return gameState(phone);
}

// The colour pattern of the givens: which cube shows which given colour.
export function givens(state) {
  return state.cubes.map((cube) => (cube.fixed ? cube.look : 0));
}

// Resolves once the game has run the frame that what was sent to it asked
// for (it runs frames only when something can change the screen).
export function nextFrame(phone) {
  return phone.waitFor(() => !window.velquorState().frameAsked);
}

// Touch points in CSS pixels: `moves` is a list of frames, each a list of
// [x, y] per finger; the fingers go down at the first frame and up at the
// last, with a game frame between moves.
export function touchPath(phone, moves) {
  return phone.touchPath(moves, () => nextFrame(phone));
}

// No page error or console error so far, where the engine's client hears
// them; elsewhere at least the page has not given up.
export async function assertNoProblems(assert, phone) {
  if (phone.problems) assert.deepEqual(phone.problems, []);
  assert.equal(await phone.evaluate(() => "failed" in document.documentElement.dataset), false);
}
