// The web game as a player meets it on a phone: a 360x640 touch screen in
// the engine VELQUOR_BROWSER names (chromium, firefox or webkit), the built
// site served on 127.0.0.1.
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { test } from "node:test";

import {
  allCubesShown,
  assertNoProblems,
  engineUnderTest,
  fillStorage,
  fillStore,
  firstFrame,
  gameState,
  givens,
  nextFrame,
  openGame,
  rotationAngle,
  servedGame,
  startServer,
  storeKey,
  storeNotice,
  storeWith,
  storedSettings,
  touchPath,
  writeStore,
} from "./harness.mjs";
import { colourByTaps, colouring } from "./colouring.mjs";
import { decodePng } from "./png.mjs";

const resumedPuzzle = 300;  // not a first run: no rules screen comes up

const { server, engine } = await servedGame();

// A fresh phone whose store holds `settings` when the game first runs.
async function phoneWithStore(settings, options) {
  const phone = await engine.newPhone(options);
  await fillStore(phone, server.url, settings);
  return phone;
}

// The drawing buffer the page should have: its CSS size at its pixel ratio,
// at most twice it.
function expectedSize(phone) {
  return phone.evaluate(() => [innerWidth, innerHeight].map((side) => Math.round(side * Math.min(devicePixelRatio, 2))));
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
  const phone = await openGame(await engine.newPhone(), server.url);
  const state = await gameState(phone);
  assert.ok(state.frames >= 1);
  assert.deepEqual(state.size, await expectedSize(phone));

  const screenshot = decodePng(await phone.screenshot());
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
  await assertNoProblems(assert, phone);
  await phone.close();
});

test("a first run writes Spelkeus = 1 and reads the system language", async () => {
  const phone = await openGame(await engine.newPhone({ locale: "nl-BE" }), server.url);
  assert.equal((await storeWith(phone, "Spelkeus")).Spelkeus, 1);
  assert.equal((await gameState(phone)).language, "nl");
  await phone.close();
});

test("a tap on a free cube changes its colour and nothing else", async () => {
  const phone = await openGame(await phoneWithStore({ Spelkeus: resumedPuzzle }), server.url);
  const before = await allCubesShown(phone);
  const target = before.cubes.findIndex((cube) => !cube.fixed && cube.front);
  assert.notEqual(target, -1, "a free cube faces the camera");

  await phone.tap(before.cubes[target].x, before.cubes[target].y);
  await phone.waitFor((n) => window.velquorState().cubes[n].look !== 0, target);
  const after = await gameState(phone);
  assert.equal(before.cubes[target].look, 0);
  assert.equal(after.cubes[target].look, 1);
  after.cubes.forEach((cube, n) => n !== target && assert.equal(cube.look, before.cubes[n].look));
  await assertNoProblems(assert, phone);
  await phone.close();
});

test("a one-finger drag turns the cube without colouring it", async () => {
  const phone = await openGame(await phoneWithStore({ Spelkeus: resumedPuzzle }), server.url);
  const before = await allCubesShown(phone);

  const steps = Array.from({ length: 11 }, (_, i) => [[100 + 12 * i, 320]]);
  await touchPath(phone, steps);
  await nextFrame(phone);
  const after = await gameState(phone);
  // 120 CSS pixels at 0.4 degree each.
  assert.ok(rotationAngle(before.rotation, after.rotation) > 45, "the cube turned");
  assert.equal(after.fov, before.fov);
  assert.deepEqual(
    after.cubes.map((cube) => cube.look),
    before.cubes.map((cube) => cube.look),
  );
  await phone.close();
});

test(
  "spreading two fingers zooms in",
  {
    skip:
      engineUnderTest === "webkit" &&
      "WebKitWebDriver has one pointer and turns touch actions into mouse events: there is no second finger",
  },
  async () => {
    const phone = await openGame(await phoneWithStore({ Spelkeus: resumedPuzzle }), server.url);
    const before = await gameState(phone);

    const steps = Array.from({ length: 11 }, (_, i) => [
      [140 - 8 * i, 320],
      [220 + 8 * i, 320],
    ]);
    await touchPath(phone, steps);
    await nextFrame(phone);
    const after = await gameState(phone);
    // The fingers moved 160 CSS pixels apart, at 0.1 degree each.
    assert.ok(after.fov < before.fov - 10, `field of view ${before.fov} became ${after.fov}`);
    await assertNoProblems(assert, phone);
    await phone.close();
  },
);

test("a reload resumes the stored puzzle", async () => {
  const firstRun = await openGame(await engine.newPhone(), server.url);
  const firstPuzzle = givens(await gameState(firstRun));
  await firstRun.close();

  const phone = await openGame(await phoneWithStore({ Spelkeus: resumedPuzzle }), server.url);
  const resumed = givens(await gameState(phone));
  assert.notDeepEqual(resumed, firstPuzzle);

  await phone.reload();
  await firstFrame(phone);
  assert.deepEqual(givens(await gameState(phone)), resumed);
  assert.equal((await storedSettings(phone)).Spelkeus, resumedPuzzle);
  await phone.close();
});

test("an unreadable store is kept aside and the game starts afresh", async () => {
  const phone = await phoneWithStore("{broken");
  const logged = [];
  phone.onConsole = (line) => logged.push(line);
  await openGame(phone, server.url);
  await phone.waitFor((key) => localStorage.getItem(key) !== "{broken", storeKey);

  assert.equal((await storeWith(phone, "Spelkeus")).Spelkeus, 1);
  const aside = await phone.evaluate((key) => {
    const names = Object.keys(localStorage).filter((name) => name.startsWith(`${key}.unreadable-`));
    return names.map((name) => localStorage.getItem(name));
  }, storeKey);
  assert.deepEqual(aside, ["{broken"]);
  // WebKitWebDriver cannot hear the console; elsewhere the line is there once.
  if (phone.problems) assert.equal(logged.filter((line) => line.includes("could not be read")).length, 1);
  await phone.close();
});

test(
  "a full storage keeps the progress in memory, says so once and saves it when there is room",
  { skip: engineUnderTest === "webkit" && "WebKitWebDriver can run no script before the page's own, to fill the storage" },
  async () => {
    const phone = await engine.newPhone();
    await phone.beforeEveryPage(fillStorage);
    const logged = [];
    phone.onConsole = (line) => logged.push(line);
    const refusals = () => logged.filter((line) => line.includes("refused to store the progress")).length;
    const noticeShown = () => phone.waitFor(() => document.getElementById("store-notice")?.hidden === false);
    await openGame(phone, server.url);
    await noticeShown();
    await phone.reload();
    await firstFrame(phone);
    await noticeShown();

    assert.equal(refusals(), 2, "one line per page load, not one per try");
    assert.deepEqual(await storedSettings(phone), {});
    assert.equal(
      await storeNotice(phone),
      "Your progress is not saved yet: the browser's storage is full. Velquor keeps trying.",
    );
    // The first run's "Spelkeus" was never saved: it is tried again every few
    // seconds, though nothing on the screen asks for a frame.
    await phone.evaluate(() => window.roomInStorage());
    await storeWith(phone, "Spelkeus", { timeout: 5000 });
    assert.deepEqual(await storedSettings(phone), { Spelkeus: 1 });
    await phone.waitFor(() => document.getElementById("store-notice").hidden);
    assert.equal(logged.filter((line) => line.endsWith("settings store: saved again")).length, 1);
    await phone.close();
  },
);

test("a solved puzzle is in the store", async () => {
  const puzzle = 2;
  const phone = await openGame(await phoneWithStore({ Spelkeus: puzzle }), server.url);
  // A counter in place of the browser's storage manager (WebKitGTK has none).
  await phone.evaluate(() => {
    window.keepAsked = 0;
    const persist = () => Promise.resolve(Boolean(++window.keepAsked));
    Object.defineProperty(navigator, "storage", { configurable: true, value: { persist } });
  });
  // The last tap's colour has been seen, so the frame of the solve has ended.
  await colourByTaps(phone, colouring((await allCubesShown(phone)).cubes));
  const stored = await storeWith(phone, "AantalUitgespeeld");
  assert.equal(stored.AantalUitgespeeld, 1);
  assert.equal(stored.UitgespeeldeSpellen0, puzzle);
  // Once a puzzle is finished the browser is asked, once, to keep the store.
  await phone.waitFor(() => window.keepAsked === 1);
  await nextFrame(phone);
  assert.equal(await phone.evaluate(() => window.keepAsked), 1);
  await assertNoProblems(assert, phone);
  await phone.close();
});

test(
  "two tabs each solve a puzzle and both solves and both boards are kept",
  { skip: engineUnderTest === "webkit" && "the WebKit phone drives one window of WebKitWebDriver's session" },
  async () => {
    const first = await openGame(await phoneWithStore({ Spelkeus: 2 }), server.url);
    const firstBoard = await allCubesShown(first);
    // The second tab resumes another puzzle.
    await writeStore(first, { Spelkeus: 3 });
    const second = await openGame(await first.newTab(), server.url);
    const secondBoard = await allCubesShown(second);
    assert.notDeepEqual(givens(secondBoard), givens(firstBoard), "the tabs play different puzzles");

    // Each in front while it is played, as a player switches tabs: a tab
    // behind gets no animation frames.
    await first.bringToFront();
    await colourByTaps(first, colouring(firstBoard.cubes));
    await second.bringToFront();
    await colourByTaps(second, colouring(secondBoard.cubes));

    const stored = await storeWith(second, "AantalUitgespeeld", { value: 2 });
    assert.deepEqual([stored.UitgespeeldeSpellen0, stored.UitgespeeldeSpellen1], [2, 3]);
    // Each tab's board is kept whole beside the other's: every free cube coloured.
    for (const puzzle of [2, 3])
      for (let value = 0; value < 4; ++value) assert.ok(stored[`Bord${puzzle}_${value}`] > 0, `Bord${puzzle}_${value}`);
    await assertNoProblems(assert, first);
    await assertNoProblems(assert, second);
    await first.close();
  },
);

// Taps the listed button bound to `target` and waits until the screens change.
async function pressListed(phone, target) {
  const { buttons, screens } = await gameState(phone);
  const button = buttons.find((listed) => listed.target === target);
  assert.ok(button, `${target} is listed`);
  await phone.tap(button.x, button.y);
  await phone.waitFor((before) => JSON.stringify(window.velquorState().screens) !== before, JSON.stringify(screens));
  // A player's next tap comes no sooner.
  await nextFrame(phone);
  await nextFrame(phone);
}

test("the level grid lists only the buttons a finger can reach, each of them on the screen", async () => {
  const phone = await openGame(await phoneWithStore({ Spelkeus: resumedPuzzle }), server.url);
  await pressListed(phone, "NaarMenu");
  await pressListed(phone, "KleurSpel 1");
  const { buttons } = await gameState(phone);
  const [width, height] = await phone.evaluate(() => [innerWidth, innerHeight]);
  const grid = buttons.filter((button) => button.target.startsWith("KiesSpecifiek "));
  assert.ok(grid.length > 0 && grid.length < 250, `${grid.length} of 250 grid buttons listed`);
  for (const button of grid)
    assert.ok(button.x >= 0 && button.x < width && button.y >= 0 && button.y < height, `${button.target} on the screen`);
  // The listed one lowest on the screen still takes a tap.
  const lowest = grid.reduce((low, button) => (button.y > low.y ? button : low));
  await pressListed(phone, lowest.target);
  assert.equal((await storedSettings(phone)).Spelkeus, Number(lowest.target.split(" ")[1]));
  await phone.close();
});

// The addresses of the file the build was configured with (name = address lines).
async function configuredAddresses() {
  const text = await readFile(process.env.VELQUOR_ADDRESSES_FILE, "utf8");
  const lines = text.split("\n").filter((line) => line.trim() && !line.trim().startsWith("#"));
  return Object.fromEntries(lines.map((line) => line.split("=").map((part) => part.trim())));
}

test("the links hand the page's opener the addresses of the configured file", async () => {
  const configured = await configuredAddresses();
  const phone = await openGame(await phoneWithStore({ Spelkeus: resumedPuzzle }), server.url);
  // The opener writes down what it is given and opens nothing.
  await phone.evaluate(() => {
    window.velquorOpened = [];
    window.open = (address) => {
      window.velquorOpened.push(address);
      return null;
    };
  });
  await pressListed(phone, "NaarMenu");
  const { buttons } = await gameState(phone);
  const rate = buttons.find((button) => button.target === "NaarRateUs");
  await phone.tap(rate.x, rate.y);
  await phone.waitFor(() => window.velquorOpened.length > 0);
  assert.deepEqual(await phone.evaluate(() => window.velquorOpened), [configured.rate]);
  await phone.close();
});

test("turning the phone refits the canvas", async () => {
  const phone = await openGame(await engine.newPhone(), server.url);
  await phone.resize(640, 360);
  await phone.waitFor(() => innerWidth > innerHeight);
  const expected = await expectedSize(phone);
  await phone.waitFor((width) => window.velquorState().size[0] === width, expected[0]);
  assert.deepEqual((await gameState(phone)).size, expected);
  await phone.close();
});

test("with the server stopped a reload still starts the game", async () => {
  const ownServer = await startServer();
  const phone = await openGame(await engine.newPhone(), ownServer.url);
  await phone.waitFor(() => navigator.serviceWorker.controller !== null);
  await ownServer.stop();

  await phone.reload();
  await firstFrame(phone);
  assert.ok(await phone.evaluate(() => navigator.serviceWorker.controller !== null), "the offline cache served the page");
  const state = await gameState(phone);
  assert.ok(state.frames >= 1);
  assert.equal(state.cubes.length, 56);
  await assertNoProblems(assert, phone);
  await phone.close();
});
