// The web game in a desktop browser: a 1280x800 window, a mouse, a keyboard
// and no touch screen. A drag turns the cube as a finger does, the wheel
// zooms within the field of view's limits, a click on a cube colours it as a
// tap does, and Escape goes back a screen.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import {
  allCubesShown,
  contextWithStore,
  gameState,
  launchBrowser,
  nextFrame,
  openGame,
  rotationAngle,
  startServer,
} from "./harness.mjs";

const desktop = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, locale: "en-US" };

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

async function resumedGame() {
  const context = await contextWithStore(browser, { Spelkeus: 300 }, desktop);
  const page = await openGame(context, server.url);
  return { context, page, state: await allCubesShown(page) };
}

test("a mouse drag turns the cube and leaves its colours", async () => {
  const { context, page, state: before } = await resumedGame();
  await page.mouse.move(300, 400);
  await page.mouse.down();
  for (let x = 300; x <= 600; x += 30) {
    await page.mouse.move(x, 400);
    await nextFrame(page);
  }
  await page.mouse.up();
  await nextFrame(page);
  const after = await gameState(page);
  assert.ok(rotationAngle(before.rotation, after.rotation) > 45, "the cube turned");
  assert.deepEqual(after.cubes.map((c) => c.look), before.cubes.map((c) => c.look));
  await context.close();
});

test("a click on a grey cube colours it", async () => {
  const { context, page, state } = await resumedGame();
  const n = state.cubes.findIndex((cube) => !cube.fixed && cube.front);
  await page.mouse.click(state.cubes[n].x, state.cubes[n].y);
  await page.waitForFunction((m) => window.velquorState().cubes[m].look === 1, n);
  await context.close();
});

test("the wheel zooms in and out and stops at 34 and 84 degrees", async () => {
  const { context, page, state } = await resumedGame();
  const fovAfter = async (deltaY, notches) => {
    const { x, y } = state.cubes[0];
    await page.mouse.move(x, y);
    for (let i = 0; i < notches; ++i) {
      await page.mouse.wheel(0, deltaY);
      await nextFrame(page);
    }
    return (await gameState(page)).fov;
  };
  const nearer = await fovAfter(-100, 2);
  assert.ok(nearer < state.fov, `away from the player narrows the view: ${state.fov} became ${nearer}`);
  assert.equal(await fovAfter(-100, 20), 34);
  assert.equal(await fovAfter(100, 40), 84);
  await context.close();
});

test("Escape opens the menu from the game and goes back to the game from it", async () => {
  const { context, page } = await resumedGame();
  const showing = (target) =>
    page.waitForFunction((t) => window.velquorState().buttons.some((b) => b.target === t), target);
  await page.keyboard.press("Escape");
  await showing("KleurSpel 1");
  await page.keyboard.press("Escape");
  await showing("NaarMenu");
  assert.ok((await gameState(page)).cubes.every((cube) => cube.shown), "the cube is back");
  await context.close();
});
