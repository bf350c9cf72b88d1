// Figures of the web game, measured on this machine in one run:
//   - what a first visit downloads: every file the server sends in full (not
//     "not modified") to the page and to its offline cache until the cache is
//     filled, each gzipped as a server would send it;
//   - navigation to the first drawn frame on a 360x640 phone, against a bare
//     WebGL2 page that only clears its canvas, timed alternately in fresh
//     browser contexts (the median of each);
//   - what a still play screen costs and the frame rate of a drag
//     (bench/web_idle.mjs);
//   - Lighthouse's mobile Performance score and Total Blocking Time
//     (bench/lighthouse_figures.mjs).
//
//   node bench/web_figures.mjs [SITE]      (SITE defaults to build/web)
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { firstFrame, launchBrowser, phone, siteDir, startServer } from "../tests/web/harness.mjs";
import { gpuFlags } from "./gpu_flags.mjs";
import { lighthouseFigures } from "./lighthouse_figures.mjs";
import { idleFigures } from "./web_idle.mjs";

const site = process.argv[2] ?? siteDir;
const bare = path.join(path.dirname(fileURLToPath(import.meta.url)), "web_bare");
const runs = 9;
const sizeGoalKb = 250;
const timeGoalRatio = 1.5;

// Opens `url` in a fresh phone; resolves to the first frame's time after navigation (ms).
async function firstVisit(browser, url, { untilCached = false } = {}) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(url);
  await firstFrame(page);
  const ms = await page.evaluate(() => performance.getEntriesByName("velquor-first-frame")[0].startTime);
  if (untilCached) await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.close();
  return ms;
}

function downloadedKb(dir, requests) {
  let bytes = 0;
  for (const { path: served, status } of requests) {
    if (status !== 200) continue;
    const file = served === "/" ? "index.html" : served.slice(1);
    bytes += gzipSync(readFileSync(path.join(dir, file)), { level: 9 }).length;
  }
  return bytes / 1024;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const browser = await launchBrowser();
const sizes = {};
const times = { game: [], bare: [] };
let idle;
let lighthouse;
try {
  for (const [name, dir] of [["game", site], ["bare", bare]]) {
    const server = await startServer(dir);
    await firstVisit(browser, server.url, { untilCached: name === "game" });
    sizes[name] = downloadedKb(dir, server.requests);
    await server.stop();
  }
  const [gameServer, bareServer] = await Promise.all([startServer(site), startServer(bare)]);
  for (let i = 0; i < runs; i++) {
    times.game.push(await firstVisit(browser, gameServer.url));
    times.bare.push(await firstVisit(browser, bareServer.url));
  }
  idle = await idleFigures(gameServer.url, bareServer.url);
  lighthouse = await lighthouseFigures(gameServer.url);
  await Promise.all([gameServer.stop(), bareServer.stop()]);
} finally {
  await browser.close();
}

const game = median(times.game);
const reference = median(times.bare);
const rows = [
  ["figure", "value", "goal", "reference"],
  [
    "first visit download, gzipped",
    `${sizes.game.toFixed(1)} KB`,
    `<= ${sizeGoalKb} KB`,
    `bare WebGL2 page ${sizes.bare.toFixed(1)} KB`,
  ],
  [
    `navigation -> first frame, 360x640 (median of ${runs})`,
    `${game.toFixed(0)} ms = ${(game / reference).toFixed(2)}x`,
    `<= ${timeGoalRatio}x`,
    `bare WebGL2 page ${reference.toFixed(0)} ms`,
  ],
  [
    `idle play screen: animation frames in ${idle.idleSeconds} s`,
    `${idle.animationFrames}`,
    "<= 0",
    "—",
  ],
  [`idle play screen: WebGL draw calls in ${idle.idleSeconds} s`, `${idle.draws}`, "<= 0", "—"],
  [
    `drag: frames drawn per second (${gpuFlags.join(" ")})`,
    `${idle.dragRate.toFixed(1)} = ${(idle.dragRate / idle.bareRate).toFixed(2)}x`,
    ">= 0.9x",
    `bare page's requestAnimationFrame ${idle.bareRate.toFixed(1)}/s`,
  ],
  [
    `Lighthouse 12 mobile: Performance (${gpuFlags.join(" ")})`,
    lighthouse.performance === null ? `not scored (${lighthouse.error})` : `${lighthouse.performance.toFixed(0)}`,
    ">= 95",
    `largest contentful paint ${lighthouse.lcp?.toFixed(0) ?? "—"} ms`,
  ],
  [
    `Lighthouse 12 mobile: Total Blocking Time (${gpuFlags.join(" ")})`,
    `${lighthouse.tbt?.toFixed(0) ?? "—"} ms`,
    "< 100 ms",
    "—",
  ],
];
const widths = rows[0].map((_, c) => Math.max(...rows.map((row) => row[c].length)));
for (const row of rows) console.log(row.map((cell, c) => cell.padEnd(widths[c])).join("  ").trimEnd());
if (
  sizes.game > sizeGoalKb ||
  game / reference > timeGoalRatio ||
  idle.animationFrames > 0 ||
  idle.draws > 0 ||
  idle.dragRate < 0.9 * idle.bareRate ||
  !(lighthouse.performance >= 95) ||
  !(lighthouse.tbt < 100)
)
  console.log("a goal is missed");
