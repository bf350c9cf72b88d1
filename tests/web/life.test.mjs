// A phone's life cycle around the game, in the engine VELQUOR_BROWSER names:
// the GPU context taken away and given back, a reload and a tab the system
// discarded in the background (the board comes back as it was left), and the
// Back button or gesture on every screen (the game's Back, as Escape is on a
// desktop).
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  allCubesShown,
  assertNoProblems,
  firstFrame,
  gameState,
  nextFrame,
  openGame,
  openResumed,
  servedGame,
} from "./harness.mjs";
import { decodePng } from "./png.mjs";

const { server, engine } = await servedGame();

const resumedGame = () => openResumed(engine, server.url, 300);

async function frames(phone, count) {
  for (let i = 0; i < count; i++) await nextFrame(phone);
}

// The share of pixels two screenshots have alike.
function alike(a, b) {
  const [one, other] = [decodePng(a), decodePng(b)];
  assert.deepEqual([one.width, one.height], [other.width, other.height]);
  let same = 0;
  for (let i = 0; i < one.pixels.length; i += 4) if (one.pixels.readUInt32BE(i) === other.pixels.readUInt32BE(i)) same++;
  return same / (one.pixels.length / 4);
}

test("a lost GPU context comes back with the same screen and the same board", async () => {
  const phone = await resumedGame();
  const shown = await allCubesShown(phone);
  const free = shown.cubes.map((cube, n) => n).filter((n) => !shown.cubes[n].fixed && shown.cubes[n].front);
  await phone.tap(shown.cubes[free[0]].x, shown.cubes[free[0]].y);
  await phone.waitFor((n) => window.velquorState().cubes[n].look === 1, free[0]);
  await frames(phone, 3);
  const before = await gameState(phone);
  const drawnBefore = await phone.screenshot();

  await phone.evaluate(() => {
    window.loseContext = document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await phone.waitFor(() => window.velquorState().drawing === false);
  const lost = await gameState(phone);
  await frames(phone, 2);  // the game goes on without drawing
  assert.equal((await gameState(phone)).drawing, false);

  await phone.evaluate(() => window.loseContext.restoreContext());
  await phone.waitFor(() => window.velquorState().drawing === true);
  await frames(phone, 3);
  const restored = await gameState(phone);
  assert.deepEqual(restored.cubes, before.cubes, "the board as it was");
  assert.deepEqual(restored.screens, before.screens, "the same screen");
  assert.deepEqual(lost.cubes, before.cubes);
  assert.ok(alike(drawnBefore, await phone.screenshot()) > 0.99, "drawn as before");

  // And it plays on: the next tap colours the next cube.
  await phone.tap(restored.cubes[free[1]].x, restored.cubes[free[1]].y);
  await phone.waitFor((n) => window.velquorState().cubes[n].look === 1, free[1]);
  await assertNoProblems(assert, phone);
  await phone.close();
});

// Taps two free cubes, the first twice; the looks of the board then.
async function colourTwo(phone) {
  const shown = await allCubesShown(phone);
  const free = shown.cubes.map((cube, n) => n).filter((n) => !shown.cubes[n].fixed && shown.cubes[n].front);
  for (const [n, look] of [[free[0], 1], [free[0], 2], [free[1], 1]]) {
    await phone.tap(shown.cubes[n].x, shown.cubes[n].y);
    await phone.waitFor(([m, expected]) => window.velquorState().cubes[m].look === expected, [n, look]);
  }
  await nextFrame(phone);  // the frame of the last tap, and its save, have ended
  return (await gameState(phone)).cubes.map((cube) => cube.look);
}

test("a reload, and a tab discarded in the background, bring the board back as it was left", async () => {
  const phone = await resumedGame();
  const left = await colourTwo(phone);
  await phone.reload();
  await firstFrame(phone);
  assert.deepEqual((await allCubesShown(phone)).cubes.map((cube) => cube.look), left, "after a reload");

  // A discarded tab keeps nothing of its page: it is loaded afresh when the
  // player comes back to it.
  await phone.goto("about:blank");
  await openGame(phone, server.url);
  assert.deepEqual((await allCubesShown(phone)).cubes.map((cube) => cube.look), left, "after a discard");
  await assertNoProblems(assert, phone);
  await phone.close();
});

// Taps the shown button bound to `binding` and waits for the screens to change.
async function press(phone, binding) {
  const { buttons, screens } = await gameState(phone);
  const button = buttons.find((shown) => shown.target === binding);
  assert.ok(button, `a button bound to ${binding} among ${buttons.map((shown) => shown.target).join(", ")}`);
  await phone.tap(button.x, button.y);
  await phone.waitFor((before) => JSON.stringify(window.velquorState().screens) !== before, JSON.stringify(screens));
  await frames(phone, 2);  // a player's Back comes no sooner
}

// Presses Back and waits until `screen` is shown alone of the four that lie
// over the game, or the play screen when `screen` is "play".
async function back(phone, screen) {
  await phone.back();
  await phone.waitFor((expected) => {
    const { screens } = window.velquorState();
    const over = ["Beeldscherm", "Spellenscherm", "Uitlegscherm", "DravonSpellenScherm"].filter((name) => screens[name]);
    return expected === "play" ? over.length === 0 && screens.Knopscherm && screens.KubusSpel : over.join() === expected;
  }, screen);
  await frames(phone, 2);
}

test("Back goes back a screen as each screen's own way back does, and on the play screen opens the menu", async () => {
  const phone = await resumedGame();
  await allCubesShown(phone);

  // The page keeps its History entry from the player's first touch on.
  await press(phone, "NaarMenu");
  await back(phone, "play");
  // Back on the play screen opens the menu (the store is saved first).
  await back(phone, "Beeldscherm");
  assert.equal((await gameState(phone)).screens.Knopscherm, false);
  for (const opens of ["NaarUitleg", "NaarDravonScherm"]) {
    await press(phone, opens);
    await back(phone, "Beeldscherm");
  }
  // The level grid's way back leads on to the game.
  await press(phone, "KleurSpel 1");
  await back(phone, "play");
  assert.match(await phone.evaluate(() => document.documentElement.dataset.version), /^[0-9a-f]{16}$/, "still the game's page");
  await assertNoProblems(assert, phone);
  await phone.close();
});
