// What a still web game costs, measured on this machine in one run (called by
// bench/web_figures.mjs): over 5 s of the play screen after the reveal, the
// animation frames the page runs and the WebGL draw calls it makes; and the
// rate of drawn frames during a one-finger drag against a bare page's
// requestAnimationFrame rate in the same browser. The counts come from the
// page's own requestAnimationFrame and WebGL2 calls, so the figures need no
// help from the game. Chromium only: the drag is sent through its DevTools
// protocol as fast as it is handled.
import { allCubesShown, fillStore, launchEngine, openGame } from "../tests/web/harness.mjs";
import { gpuFlags } from "./gpu_flags.mjs";

const idleMs = 5000;
const dragMs = 3000;
const touchRate = 120;

// Counts animation-frame callbacks and draw calls from the page's first script on.
function countCalls() {
  const counts = (window.pageCalls = { animationFrames: 0, draws: 0, drawnFrames: 0 });
  const ask = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    ask((time) => {
      counts.animationFrames++;
      const draws = counts.draws;
      callback(time);
      if (counts.draws > draws) counts.drawnFrames++;
    });
  for (const name of ["drawArrays", "drawElements", "drawArraysInstanced", "drawElementsInstanced"]) {
    const draw = WebGL2RenderingContext.prototype[name];
    WebGL2RenderingContext.prototype[name] = function (...args) {
      counts.draws++;
      return draw.apply(this, args);
    };
  }
}

const calls = (phone) => phone.evaluate(() => ({ ...window.pageCalls }));
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Animation frames with at least one draw call while `during` runs, per second.
async function drawnRate(phone, during) {
  const before = await calls(phone);
  const started = Date.now();
  await during();
  const elapsed = Date.now() - started;
  return (((await calls(phone)).drawnFrames - before.drawnFrames) * 1000) / elapsed;
}

// A drag that goes on for `ms`, its moves sent at a phone's touch rate of
// 120 a second whether or not the page has handled the last one, as a finger
// does not wait for the page. (Each move awaited in turn arrives every other
// animation frame, which would measure the protocol, not the game.)
async function drag({ context, page }, ms) {
  const session = await context.newCDPSession(page);
  const point = (x) => [{ x, y: 320, id: 0 }];
  const send = (type, touchPoints) => session.send("Input.dispatchTouchEvent", { type, touchPoints });
  await send("touchStart", point(100));
  const sent = [];
  const end = Date.now() + ms;
  for (let i = 0; Date.now() < end; i++) {
    sent.push(send("touchMove", point(100 + (i % 100))));
    await new Promise((resolve) => setTimeout(resolve, 1000 / touchRate));
  }
  await Promise.all(sent);
  await send("touchEnd", []);
  await session.detach();
}

export async function idleFigures(siteUrl, bareUrl) {
  const engine = await launchEngine("chromium", { flags: gpuFlags });
  try {
    const phone = await engine.newPhone();
    await phone.beforeEveryPage(countCalls);
    await fillStore(phone, siteUrl, { Spelkeus: 300 });
    await openGame(phone, siteUrl);
    await allCubesShown(phone);
    await sleep(1000);
    const before = await calls(phone);
    await sleep(idleMs);
    const after = await calls(phone);
    const dragRate = await drawnRate(phone, () => drag(phone, dragMs));

    const bare = await engine.newPhone();
    await bare.goto(bareUrl);
    const bareRate = await bare.evaluate(
      (ms) =>
        new Promise((resolve) => {
          let frames = 0;
          const start = performance.now();
          const count = (now) => {
            frames++;
            if (now - start < ms) requestAnimationFrame(count);
            else resolve((frames * 1000) / (now - start));
          };
          requestAnimationFrame(count);
        }),
      dragMs,
    );
    return {
      idleSeconds: idleMs / 1000,
      animationFrames: after.animationFrames - before.animationFrames,
      draws: after.draws - before.draws,
      dragRate,
      bareRate,
    };
  } finally {
    await engine.close();
  }
}
