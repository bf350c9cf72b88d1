// The web game as a player meets it on a phone: Debian's Chromium, a 360x640
// touch screen, the built site served on 127.0.0.1.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
  allCubesShown,
  contextWithStore,
  firstFrame,
  gameState,
  givens,
  launchBrowser,
  nextFrame,
  openGame,
  phone,
  rotationAngle,
  startServer,
  storeKey,
  touchPath,
} from "./harness.mjs";
import { colourByTaps, colouring } from "./colouring.mjs";
import { decodePng } from "./png.mjs";

const resumedPuzzle = 300;  // not a first run: no rules screen comes up

let server;
let browser;

before(async () => {
  server = await startServer();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

// A phone whose store already holds `settings` at its first visit.
const phoneWithStore = (settings) => contextWithStore(browser, settings);

function storedSettings(page) {
  return page.evaluate((key) => JSON.parse(localStorage.getItem(key)), storeKey);
}

// Whether the top left corner of the lowest row's first light button (the
// play buttons) shows shades between the button and the background, as
// multisampling draws them; a hard edge shows only the two colours.
function smoothCorner({ width, height, pixels }) {
  const light = (x, y) => [0, 1, 2].every((c) => pixels[4 * (y * width + x) + c] > 190);
  let left = width;
  let top = height;
  for (let y = Math.floor(height * 0.8); y < height; y++)
    for (let x = 0; x < width / 3; x++)
      if (light(x, y)) {
        left = Math.min(left, x);
        top = Math.min(top, y);
      }
  const shades = new Set();
  for (let y = top - 2; y < top + 12; y++)
    for (let x = left - 2; x < left + 12; x++) shades.add(pixels.readUInt32BE(4 * (y * width + x)));
  return top < height && shades.size >= 4;
}

test("the first frame shows more than the clear colour", async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  const state = await gameState(page);
  assert.ok(state.frames >= 1);
  assert.deepEqual(state.size, [720, 1280]);

  const screenshot = decodePng(await page.screenshot());
  const { pixels } = screenshot;
  const counts = new Map();
  for (let i = 0; i < pixels.length; i += 4) {
    const colour = pixels.readUInt32BE(i);
    counts.set(colour, (counts.get(colour) ?? 0) + 1);
  }
  const total = pixels.length / 4;
  const background = Math.max(...counts.values());
  assert.ok(total - background > total / 100, "at least 1% of the screen is drawn over the clear colour");
  assert.ok(counts.size > 20, "the drawing has shades, not one flat colour");
  assert.ok(smoothCorner(screenshot), "the buttons' rounded corners are smoothed");
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a first run writes Spelkeus = 1 and reads the system language", async () => {
  const context = await browser.newContext({ ...phone, locale: "nl-BE" });
  const page = await openGame(context, server.url);
  await page.waitForFunction((key) => localStorage.getItem(key) !== null, storeKey);
  assert.equal((await storedSettings(page)).Spelkeus, 1);
  assert.equal((await gameState(page)).language, "nl");
  await context.close();
});

test("a tap on a free cube changes its colour and nothing else", async () => {
  const context = await phoneWithStore({ Spelkeus: resumedPuzzle });
  const page = await openGame(context, server.url);
  const before = await allCubesShown(page);
  const target = before.cubes.findIndex((cube) => !cube.fixed && cube.front);
  assert.notEqual(target, -1, "a free cube faces the camera");

  await page.touchscreen.tap(before.cubes[target].x, before.cubes[target].y);
  await page.waitForFunction((n) => window.velquorState().cubes[n].look !== 0, target);
  const after = await gameState(page);
  assert.equal(before.cubes[target].look, 0);
  assert.equal(after.cubes[target].look, 1);
  after.cubes.forEach((cube, n) => n !== target && assert.equal(cube.look, before.cubes[n].look));
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a one-finger drag turns the cube without colouring it", async () => {
  const context = await phoneWithStore({ Spelkeus: resumedPuzzle });
  const page = await openGame(context, server.url);
  const before = await allCubesShown(page);

  const steps = Array.from({ length: 11 }, (_, i) => [[100 + 12 * i, 320]]);
  await touchPath(page, steps);
  await nextFrame(page);
  const after = await gameState(page);
  // 120 CSS pixels at 0.4 degree each.
  assert.ok(rotationAngle(before.rotation, after.rotation) > 45, "the cube turned");
  assert.equal(after.fov, before.fov);
  assert.deepEqual(
    after.cubes.map((cube) => cube.look),
    before.cubes.map((cube) => cube.look),
  );
  await context.close();
});

test("spreading two fingers zooms in", async () => {
  const context = await phoneWithStore({ Spelkeus: resumedPuzzle });
  const page = await openGame(context, server.url);
  const before = await gameState(page);

  const steps = Array.from({ length: 11 }, (_, i) => [
    [140 - 8 * i, 320],
    [220 + 8 * i, 320],
  ]);
  await touchPath(page, steps);
  await nextFrame(page);
  const after = await gameState(page);
  // The fingers moved 160 CSS pixels apart, at 0.1 degree each.
  assert.ok(after.fov < before.fov - 10, `field of view ${before.fov} became ${after.fov}`);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a reload resumes the stored puzzle", async () => {
  const firstRun = await browser.newContext(phone);
  const firstPuzzle = givens(await gameState(await openGame(firstRun, server.url)));
  await firstRun.close();

  const context = await phoneWithStore({ Spelkeus: resumedPuzzle });
  const page = await openGame(context, server.url);
  const resumed = givens(await gameState(page));
  assert.notDeepEqual(resumed, firstPuzzle);

  await page.reload();
  await firstFrame(page);
  assert.deepEqual(givens(await gameState(page)), resumed);
  assert.equal((await storedSettings(page)).Spelkeus, resumedPuzzle);
  await context.close();
});

test("an unreadable store is kept aside and the game starts afresh", async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript((key) => {
    if (localStorage.getItem(key) === null) localStorage.setItem(key, "{broken");
  }, storeKey);
  const page = await context.newPage();
  const logged = [];
  page.on("console", (message) => logged.push(message.text()));
  await page.goto(server.url);
  await firstFrame(page);
  await page.waitForFunction((key) => localStorage.getItem(key) !== "{broken", storeKey);

  assert.equal((await storedSettings(page)).Spelkeus, 1);
  const aside = await page.evaluate((key) => {
    const names = Object.keys(localStorage).filter((name) => name.startsWith(`${key}.unreadable-`));
    return names.map((name) => localStorage.getItem(name));
  }, storeKey);
  assert.deepEqual(aside, ["{broken"]);
  assert.equal(logged.filter((line) => line.includes("could not be read")).length, 1);
  await context.close();
});

test("a full storage keeps the progress in memory, says so once and saves it when there is room", async () => {
  const context = await browser.newContext(phone);
  await context.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    window.roomInStorage = () => {
      Storage.prototype.setItem = setItem;
    };
    Storage.prototype.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
  });
  const page = await context.newPage();
  const logged = [];
  page.on("console", (message) => logged.push(message.text()));
  await page.goto(server.url);
  await firstFrame(page);
  await page.reload();
  await firstFrame(page);
  await nextFrame(page);

  const refusals = () => logged.filter((line) => line.includes("refused to store the progress")).length;
  assert.equal(refusals(), 2, "one line per page load, not one per frame");
  assert.equal(await page.evaluate((key) => localStorage.getItem(key), storeKey), null);
  // The first run's "Spelkeus" was never saved: a frame within half a second
  // tries again, though nothing on the screen asks for one.
  await page.evaluate(() => window.roomInStorage());
  await page.waitForFunction((key) => localStorage.getItem(key) !== null, storeKey, { timeout: 5000 });
  assert.deepEqual(await storedSettings(page), { Spelkeus: 1 });
  assert.equal(logged.filter((line) => line.endsWith("settings store: saved again")).length, 1);
  await context.close();
});

test("a solved puzzle is in the store by the end of its frame", async () => {
  const puzzle = 2;
  const context = await phoneWithStore({ Spelkeus: puzzle });
  const page = await openGame(context, server.url);
  // The last tap's colour has been seen, so the frame of the solve has ended.
  await colourByTaps(page, colouring((await allCubesShown(page)).cubes));
  const stored = await storedSettings(page);
  assert.equal(stored.AantalUitgespeeld, 1);
  assert.equal(stored.UitgespeeldeSpellen0, puzzle);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("two tabs each solve a puzzle and both solves are kept", async () => {
  const context = await phoneWithStore({ Spelkeus: 2 });
  const first = await openGame(context, server.url);
  const firstBoard = await allCubesShown(first);
  // The second tab resumes another puzzle.
  await first.evaluate((key) => localStorage.setItem(key, JSON.stringify({ Spelkeus: 3 })), storeKey);
  const second = await openGame(context, server.url);
  const secondBoard = await allCubesShown(second);
  assert.notDeepEqual(givens(secondBoard), givens(firstBoard), "the tabs play different puzzles");

  // Each in front while it is played, as a player switches tabs: a tab
  // behind gets no animation frames.
  await first.bringToFront();
  await colourByTaps(first, colouring(firstBoard.cubes));
  await second.bringToFront();
  await colourByTaps(second, colouring(secondBoard.cubes));

  const stored = await storedSettings(second);
  assert.equal(stored.AantalUitgespeeld, 2);
  assert.deepEqual([stored.UitgespeeldeSpellen0, stored.UitgespeeldeSpellen1], [2, 3]);
  assert.deepEqual(first.problems, []);
  assert.deepEqual(second.problems, []);
  await context.close();
});

test("turning the phone refits the canvas", async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  await page.setViewportSize({ width: 640, height: 360 });
  await page.waitForFunction(() => window.velquorState().size[0] === 1280);
  assert.deepEqual((await gameState(page)).size, [1280, 720]);
  await context.close();
});

test("with the server stopped a reload still starts the game", async () => {
  const ownServer = await startServer();
  const context = await browser.newContext(phone);
  const page = await openGame(context, ownServer.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await ownServer.stop();

  const response = await page.reload();
  assert.ok(response.fromServiceWorker(), "the page came from the offline cache");
  await firstFrame(page);
  const state = await gameState(page);
  assert.ok(state.frames >= 1);
  assert.equal(state.cubes.length, 56);
  assert.deepEqual(page.problems, []);
  await context.close();
});
