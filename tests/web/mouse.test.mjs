// The web game in a desktop browser, in the engine VELQUOR_BROWSER names: a
// 1280x800 window, a mouse and no touch screen. A drag turns the cube as a
// finger does, the wheel zooms within the field of view's limits, a click on
// a cube colours it as a tap does, and Ctrl+Z and Backspace undo.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  allCubesShown,
  engineUnderTest,
  gameState,
  nextFrame,
  openResumed,
  rotationAngle,
  servedGame,
} from "./harness.mjs";

const { server, engine } = await servedGame();

async function resumedGame() {
  const phone = await openResumed(engine, server.url, 300, { desktop: true });
  return { phone, state: await allCubesShown(phone) };
}

test("a mouse drag turns the cube and leaves its colours", async () => {
  const { phone, state: before } = await resumedGame();
  await phone.mouse.move(300, 400);
  await phone.mouse.down();
  for (let x = 300; x <= 600; x += 30) {
    await phone.mouse.move(x, 400);
    await nextFrame(phone);
  }
  await phone.mouse.up();
  await nextFrame(phone);
  const after = await gameState(phone);
  assert.ok(rotationAngle(before.rotation, after.rotation) > 45, "the cube turned");
  assert.deepEqual(after.cubes.map((c) => c.look), before.cubes.map((c) => c.look));
  await phone.close();
});

test("a click on a grey cube colours it", async () => {
  const { phone, state } = await resumedGame();
  const n = state.cubes.findIndex((cube) => !cube.fixed && cube.front);
  await phone.mouse.click(state.cubes[n].x, state.cubes[n].y);
  await phone.waitFor((m) => window.velquorState().cubes[m].look === 1, n);
  await phone.close();
});

test(
  "the wheel zooms in and out and stops at 34 and 84 degrees",
  // Seen here: the first wheel action of a WebKitWebDriver session reaches
  // the page, the ones after it do not.
  { skip: engineUnderTest === "webkit" && "WebKitWebDriver delivers only the first wheel action to the page" },
  async () => {
    const { phone, state } = await resumedGame();
    const fovAfter = async (deltaY, notches) => {
      const { x, y } = state.cubes[0];
      await phone.mouse.move(x, y);
      for (let i = 0; i < notches; ++i) {
        await phone.mouse.wheel(deltaY);
        await nextFrame(phone);
      }
      return (await gameState(phone)).fov;
    };
    const nearer = await fovAfter(-100, 2);
    assert.ok(nearer < state.fov, `away from the player narrows the view: ${state.fov} became ${nearer}`);
    assert.equal(await fovAfter(-100, 20), 34);
    assert.equal(await fovAfter(100, 40), 84);
    await phone.close();
  },
);

test("Escape opens the menu from the game and goes back to the game from it", async () => {
  const { phone } = await resumedGame();
  const showing = (target) => phone.waitFor((t) => window.velquorState().buttons.some((b) => b.target === t), target);
  await phone.press("Escape");
  await showing("KleurSpel 1");
  await phone.press("Escape");
  await showing("NaarMenu");
  assert.ok((await gameState(phone)).cubes.every((cube) => cube.shown), "the cube is back");
  await phone.close();
});

test("Ctrl+Z and Backspace undo the last colour change", async () => {
  const { phone, state } = await resumedGame();
  const n = state.cubes.findIndex((cube) => !cube.fixed && cube.front);
  for (const undo of [() => phone.pressWithControl("z"), () => phone.press("Backspace")]) {
    await phone.mouse.click(state.cubes[n].x, state.cubes[n].y);
    await phone.waitFor((m) => window.velquorState().cubes[m].look === 1, n);
    await undo();
    await phone.waitFor((m) => window.velquorState().cubes[m].look === 0, n);
  }
  await phone.close();
});
