// What the browser tests and the figures script share: the site's static
// server on 127.0.0.1, Debian's Chromium driven by playwright-core, a phone's
// browser context, and the game's test hook (window.velquorState, described
// in engine/web/test_hook.h).
import { spawn } from "node:child_process";
import { accessSync, constants } from "node:fs";
import path from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// The assembled site: VELQUOR_WEB_SITE, else what `tools/web-build.sh` makes by default.
export const siteDir = process.env.VELQUOR_WEB_SITE ?? path.join(repoRoot, "build/web");

// The localStorage key the game keeps its settings under.
export const storeKey = "velquor.settings";

// A phone held upright: 360 x 640 CSS pixels at twice the density, touch only.
export const phone = {
  viewport: { width: 360, height: 640 },
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
  locale: "en-US",
};

// A browser context (a phone unless `device` says otherwise) whose store
// already holds `settings` at its first visit.
export async function contextWithStore(browser, settings, device = phone) {
  const context = await browser.newContext(device);
  await context.addInitScript(
    ([key, text]) => {
      // Pages with no storage of their own (about:blank) are left alone.
      if (location.protocol.startsWith("http") && localStorage.getItem(key) === null)
        localStorage.setItem(key, text);
    },
    [storeKey, JSON.stringify(settings)],
  );
  return context;
}

// The angle in degrees between two rotations given as [x, y, z, w].
export function rotationAngle(a, b) {
  const dot = Math.abs(a.reduce((sum, value, i) => sum + value * b[i], 0));
  return (2 * Math.acos(Math.min(1, dot)) * 180) / Math.PI;
}

// Serves `dir` with web/serve.py on a free port until stop() is called;
// `requests` lists what it answered, as { path, status }.
export async function startServer(dir = siteDir) {
  const server = spawn("python3", [path.join(repoRoot, "web/serve.py"), dir, "--port", "0"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  const exited = new Promise((resolve) => server.once("exit", resolve));
  const requests = [];
  createInterface({ input: server.stderr }).on("line", (line) => {
    const answered = /"GET (\S+) HTTP\/[\d.]+" (\d{3})/.exec(line);
    if (answered) requests.push({ path: answered[1], status: Number(answered[2]) });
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

function onPath(program) {
  for (const dir of (process.env.PATH ?? "").split(path.delimiter)) {
    const candidate = path.join(dir, program);
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not in this folder
    }
  }
  throw new Error(`${program} is not on PATH (Debian's chromium package)`);
}

// The machine has no network: keep Chromium from trying to reach one.
// `flags` go on Chromium's command line after those.
export function launchBrowser(flags = []) {
  return chromium.launch({
    executablePath: onPath("chromium"),
    args: [
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      "--disable-quic",
      ...flags,
    ],
  });
}

// Opens the game and waits for its first frame. `problems` collects page
// errors and console errors (a refused script or a CSP violation shows there).
export async function openGame(context, url) {
  const page = await context.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push(message.text());
  });
  await page.goto(url);
  await firstFrame(page);
  return page;
}

export function firstFrame(page) {
  return page.waitForSelector("html[data-ready]", { state: "attached" });
}

export function gameState(page) {
  return page.evaluate(() => window.velquorState());
}

// Waits until every cube of the board has been revealed.
export async function allCubesShown(page) {
  await page.waitForFunction(() => {
    const { cubes } = window.velquorState();
    return cubes.length === 56 && cubes.every((cube) => cube.shown);
  });
  return gameState(page);
}

// The colour pattern of the givens: which cube shows which given colour.
export function givens(state) {
  return state.cubes.map((cube) => (cube.fixed ? cube.look : 0));
}

// Touch points through the DevTools protocol, in CSS pixels: `moves` is a list
// of frames, each a list of [x, y] per finger; the fingers go down at the
// first frame and up at the last.
export async function touchPath(page, moves) {
  const session = await page.context().newCDPSession(page);
  const points = (frame) => frame.map(([x, y], id) => ({ x, y, id }));
  await session.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: points(moves[0]) });
  for (const frame of moves.slice(1)) {
    await session.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: points(frame) });
    await nextFrame(page);
  }
  await session.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await session.detach();
}

// Resolves once the game has run the frame that what was sent to it asked
// for (it runs frames only when something can change the screen).
export async function nextFrame(page) {
  await page.waitForFunction(() => !window.velquorState().frameAsked);
}
