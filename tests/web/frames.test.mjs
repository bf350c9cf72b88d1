// Frames on demand in the engine VELQUOR_BROWSER names: a still game draws
// nothing and draws again on a touch, a drag, a resize and when the rules
// screen's time is due; a frame whose shader programs are still being built
// is not drawn, and is drawn once they are; and gestures measure in CSS
// pixels whatever the device pixel ratio.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  allCubesShown,
  assertNoProblems,
  engineUnderTest,
  firstFrame,
  gameState,
  nextFrame,
  openGame,
  openResumed,
  rotationAngle,
  servedGame,
  touchPath,
} from "./harness.mjs";

const resumedPuzzle = 300; // not a first run: no rules screen comes up
const idleMs = 1500;

const { server, engine } = await servedGame();

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const resumedGame = (options) => openResumed(engine, server.url, resumedPuzzle, options);

// Lets the game finish what it was asked to do, then watches it draw nothing
// for a while; resolves to the frames drawn so far.
async function drawsNothingWhileStill(phone) {
  await nextFrame(phone);
  const { drawn } = await gameState(phone);
  await sleep(idleMs);
  assert.equal((await gameState(phone)).drawn, drawn, "a frame was drawn while nothing happened");
  return drawn;
}

function drawsAgain(phone, drawn) {
  return phone.waitFor((before) => window.velquorState().drawn > before, drawn);
}

test("a still game draws nothing until a touch, a drag or a resize", async () => {
  const phone = await resumedGame();
  const { cubes } = await allCubesShown(phone);
  const cube = cubes.find((c) => c.front);

  let drawn = await drawsNothingWhileStill(phone);
  await phone.tap(cube.x, cube.y);
  await drawsAgain(phone, drawn);

  drawn = await drawsNothingWhileStill(phone);
  await touchPath(phone, [[[100, 320]], [[140, 320]], [[180, 320]]]);
  await drawsAgain(phone, drawn);

  drawn = await drawsNothingWhileStill(phone);
  await phone.resize(640, 360);
  await drawsAgain(phone, drawn);
  await drawsNothingWhileStill(phone);
  await assertNoProblems(assert, phone);
  await phone.close();
});

test("a first run draws the rules screen when its time is due, and nothing between", async () => {
  const phone = await openGame(await engine.newPhone(), server.url);
  // The rules screen comes 3.9 s after the first frame; until then, from the
  // end of the reveal on, nothing is drawn. The page samples what was drawn.
  await phone.evaluate(() => {
    const due = performance.getEntriesByName("velquor-first-frame")[0].startTime + 3900;
    const taken = (window.drawnSamples = []);
    const sample = setInterval(() => {
      const { drawn, cubes, screens } = window.velquorState();
      const revealed = cubes.every((c) => c.shown);
      taken.push({ at: performance.now() - due, drawn, revealed, rules: screens.Uitlegscherm });
      if (taken.at(-1).at > 1500) clearInterval(sample);
    }, 10);
  });
  const taken = await phone.waitFor(() => window.drawnSamples.at(-1)?.at > 1500 && window.drawnSamples, undefined, {
    timeout: 10000,
  });
  // The first frame's mark comes at its end, which a slow engine reaches a
  // few hundred ms after the game's clock began.
  const shown = taken.findIndex((s) => s.rules);
  assert.ok(shown > 0 && Math.abs(taken[shown].at) < 500, `the rules came ${taken[shown]?.at} ms from their time`);
  const quietFrom = taken.findIndex((s) => s.revealed) + 20; // 200 ms after the reveal
  const lastBefore = shown - 3; // 30 ms before
  for (const s of taken.slice(quietFrom, lastBefore + 1))
    assert.equal(s.drawn, taken[quietFrom].drawn, `a frame was drawn ${-s.at} ms before the rules were due`);
  assert.ok(taken[shown].drawn > taken[lastBefore].drawn, "the rules screen was drawn when due");
  const settled = taken.filter((s) => s.at > taken[shown].at + 1000);
  assert.equal(settled[0].drawn, settled.at(-1).drawn, "and nothing after it");
  await phone.close();
});

// Makes the page's WebGL say that no shader program is built yet, whichever
// way the game asks (KHR_parallel_shader_compile's completion status, or a
// fence after the link), until window.buildProgramsNow() is called; counts
// the questions in window.buildChecks.
function holdProgramBuilds() {
  let held = true;
  window.buildChecks = 0;
  window.buildProgramsNow = () => {
    held = false;
  };
  const completionStatus = 0x91b1;
  const { getProgramParameter, getSyncParameter } = WebGL2RenderingContext.prototype;
  WebGL2RenderingContext.prototype.getProgramParameter = function (program, name) {
    if (name !== completionStatus) return getProgramParameter.call(this, program, name);
    window.buildChecks++;
    return !held && getProgramParameter.call(this, program, name);
  };
  WebGL2RenderingContext.prototype.getSyncParameter = function (sync, name) {
    if (name !== this.SYNC_STATUS) return getSyncParameter.call(this, sync, name);
    window.buildChecks++;
    return held ? this.UNSIGNALED : getSyncParameter.call(this, sync, name);
  };
}

const buildChecks = (phone) => phone.evaluate(() => window.buildChecks);

test("a frame whose shader programs are still being built is not drawn, and is drawn once they are", async () => {
  const phone = await resumedGame();
  const { cubes } = await allCubesShown(phone);
  const free = cubes.findIndex((c) => !c.fixed && c.front);
  await nextFrame(phone);
  // A context given back after a loss has every program built anew.
  await phone.evaluate(holdProgramBuilds);
  await phone.evaluate(() => {
    window.loseContext = document.getElementById("game").getContext("webgl2").getExtension("WEBGL_lose_context");
    window.loseContext.loseContext();
  });
  await phone.waitFor(() => window.velquorState().drawing === false);
  await phone.evaluate(() => window.loseContext.restoreContext());
  await phone.waitFor(() => window.velquorState().drawing === true);
  const held = await gameState(phone);
  const checks = await buildChecks(phone);

  // The game goes on meanwhile: a tap colours a cube, though nothing is drawn.
  await phone.tap(cubes[free].x, cubes[free].y);
  await phone.waitFor((n) => window.velquorState().cubes[n].look === 1, free);
  await sleep(300);
  const waiting = await gameState(phone);
  assert.ok(waiting.frames > held.frames, "the tap's frame ran");
  assert.equal(waiting.drawn, held.drawn, "nothing was drawn");
  assert.equal(waiting.frameAsked, true, "the loop still waits to draw");
  assert.ok((await buildChecks(phone)) > checks + 5, "asked again frame after frame");

  await phone.evaluate(() => window.buildProgramsNow());
  await drawsAgain(phone, held.drawn);
  await drawsNothingWhileStill(phone);
  await assertNoProblems(assert, phone);
  await phone.close();
});

test(
  "the page shows the game as started only when its first frame is drawn",
  { skip: !engine.can.beforeEveryPage && "WebKitWebDriver can run no script before the page's own" },
  async () => {
    const phone = await engine.newPhone();
    await phone.beforeEveryPage(holdProgramBuilds);
    await phone.goto(server.url);
    await phone.waitFor(() => window.velquorState?.().frames >= 1 && window.buildChecks > 5);
    await sleep(300);
    assert.equal((await gameState(phone)).drawn, 0);
    assert.deepEqual(
      await phone.evaluate(() => [
        "ready" in document.documentElement.dataset,
        performance.getEntriesByName("velquor-first-frame").length,
      ]),
      [false, 0],
      "the page waits for the first frame",
    );

    await phone.evaluate(() => window.buildProgramsNow());
    await firstFrame(phone);
    const { drawn } = await gameState(phone);
    assert.ok(drawn >= 1, "the first frame is drawn");
    assert.equal(await phone.evaluate(() => performance.getEntriesByName("velquor-first-frame").length), 1);
    await assertNoProblems(assert, phone);
    await phone.close();
  },
);

for (const pixelRatio of [1, 3]) {
  // MiniBrowser's page has the display's pixel ratio, 1 on Xvfb.
  const skip = engineUnderTest === "webkit" && pixelRatio !== 1 && "WebKitWebDriver cannot set a device pixel ratio";

  test(`at a device pixel ratio of ${pixelRatio} a 4-CSS-pixel wiggle is a tap`, { skip }, async () => {
    const phone = await resumedGame({ pixelRatio });
    const { cubes } = await allCubesShown(phone);
    const target = cubes.findIndex((c) => !c.fixed && c.front);
    const { x, y } = cubes[target];
    await touchPath(phone, [[[x, y]], [[x + 4, y]]]);
    await phone.waitFor((n) => window.velquorState().cubes[n].look !== 0, target);
    assert.equal((await gameState(phone)).cubes[target].look, 1);
    await phone.close();
  });

  test(`at a device pixel ratio of ${pixelRatio} a 20-CSS-pixel drag turns the cube by 8 degrees`, { skip }, async () => {
    const phone = await resumedGame({ pixelRatio });
    const before = await allCubesShown(phone);
    await touchPath(phone, [[[100, 320]], [[110, 320]], [[120, 320]]]);
    await nextFrame(phone);
    const turned = rotationAngle(before.rotation, (await gameState(phone)).rotation);
    assert.ok(Math.abs(turned - 8) < 0.5, `the cube turned ${turned} degrees`);
    const { size, pixelRatio: ratio } = await gameState(phone);
    assert.equal(ratio, Math.min(pixelRatio, 2), "the drawing buffer is at most twice the CSS size");
    const css = await phone.evaluate(() => [innerWidth, innerHeight]);
    assert.deepEqual(size, css.map((side) => side * ratio));
    await phone.close();
  });
}
