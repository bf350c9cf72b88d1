// Frames on demand in the browser: a still game draws nothing and draws again
// on a touch, a drag, a resize and when the rules screen's time is due; and
// gestures measure in CSS pixels whatever the device pixel ratio.
import assert from "node:assert/strict";
import { after, test } from "node:test";

import {
  allCubesShown,
  contextWithStore,
  gameState,
  launchBrowser,
  nextFrame,
  openGame,
  phone,
  rotationAngle,
  startServer,
  touchPath,
} from "./harness.mjs";

const resumedPuzzle = 300; // not a first run: no rules screen comes up
const idleMs = 1500;

const server = await startServer();
const browser = await launchBrowser();
after(() => Promise.all([browser.close(), server.stop()]));

// Lets the game finish what it was asked to do, then watches it draw nothing
// for a while; resolves to the frames drawn so far.
async function drawsNothingWhileStill(page) {
  await nextFrame(page);
  const { drawn } = await gameState(page);
  await page.waitForTimeout(idleMs);
  assert.equal((await gameState(page)).drawn, drawn, "a frame was drawn while nothing happened");
  return drawn;
}

function drawsAgain(page, drawn) {
  return page.waitForFunction((before) => window.velquorState().drawn > before, drawn);
}

test("a still game draws nothing until a touch, a drag or a resize", async () => {
  const context = await contextWithStore(browser, { Spelkeus: resumedPuzzle });
  const page = await openGame(context, server.url);
  const { cubes } = await allCubesShown(page);
  const cube = cubes.find((c) => c.front);

  let drawn = await drawsNothingWhileStill(page);
  await page.touchscreen.tap(cube.x, cube.y);
  await drawsAgain(page, drawn);

  drawn = await drawsNothingWhileStill(page);
  await touchPath(page, [[[100, 320]], [[140, 320]], [[180, 320]]]);
  await drawsAgain(page, drawn);

  drawn = await drawsNothingWhileStill(page);
  await page.setViewportSize({ width: 640, height: 360 });
  await drawsAgain(page, drawn);
  await drawsNothingWhileStill(page);
  assert.deepEqual(page.problems, []);
  await context.close();
});

test("a first run draws the rules screen when its time is due, and nothing between", async () => {
  const context = await browser.newContext(phone);
  const page = await openGame(context, server.url);
  // The rules screen comes 3.9 s after the first frame; until then, from the
  // end of the reveal on, nothing is drawn. The page samples what was drawn.
  const samples = await page.waitForFunction(
    () => {
      const due = performance.getEntriesByName("velquor-first-frame")[0].startTime + 3900;
      const { drawn, cubes } = window.velquorState();
      const taken = (window.drawnSamples ??= []);
      taken.push({ at: performance.now() - due, drawn, revealed: cubes.every((c) => c.shown) });
      return taken.at(-1).at > 1500 && taken;
    },
    null,
    { polling: 10 },
  );
  const taken = await samples.jsonValue();
  const quietFrom = taken.findIndex((s) => s.revealed) + 20; // 200 ms after the reveal
  const lastBefore = taken.findLastIndex((s) => s.at < -20);
  for (const s of taken.slice(quietFrom, lastBefore + 1))
    assert.equal(s.drawn, taken[quietFrom].drawn, `a frame was drawn ${-s.at} ms before the rules were due`);
  const afterDue = taken.filter((s) => s.at > 0);
  assert.ok(afterDue.at(-1).drawn > taken[lastBefore].drawn, "the rules screen was drawn when due");
  const settled = afterDue.filter((s) => s.at > 1000);
  assert.equal(settled[0].drawn, settled.at(-1).drawn, "and nothing after it");
  await context.close();
});

for (const deviceScaleFactor of [1, 3]) {
  const device = { ...phone, deviceScaleFactor };

  test(`at a device pixel ratio of ${deviceScaleFactor} a 4-CSS-pixel wiggle is a tap`, async () => {
    const context = await contextWithStore(browser, { Spelkeus: resumedPuzzle }, device);
    const page = await openGame(context, server.url);
    const { cubes } = await allCubesShown(page);
    const target = cubes.findIndex((c) => !c.fixed && c.front);
    const { x, y } = cubes[target];
    await touchPath(page, [[[x, y]], [[x + 4, y]]]);
    await page.waitForFunction((n) => window.velquorState().cubes[n].look !== 0, target);
    assert.equal((await gameState(page)).cubes[target].look, 1);
    await context.close();
  });

  test(`at a device pixel ratio of ${deviceScaleFactor} a 20-CSS-pixel drag turns the cube by 8 degrees`, async () => {
    const context = await contextWithStore(browser, { Spelkeus: resumedPuzzle }, device);
    const page = await openGame(context, server.url);
    const before = await allCubesShown(page);
    await touchPath(page, [[[100, 320]], [[110, 320]], [[120, 320]]]);
    await nextFrame(page);
    const turned = rotationAngle(before.rotation, (await gameState(page)).rotation);
    assert.ok(Math.abs(turned - 8) < 0.5, `the cube turned ${turned} degrees`);
    const { size, pixelRatio } = await gameState(page);
    assert.equal(pixelRatio, Math.min(deviceScaleFactor, 2), "the drawing buffer is at most twice the CSS size");
    assert.deepEqual(size, [360 * pixelRatio, 640 * pixelRatio]);
    await context.close();
  });
}
