// Figures of the web game, measured on this machine in one run:
//   - what a first visit downloads: every file of the site (the page's own
//     requests plus the offline cache's), each gzipped as a server would send it;
//   - navigation to the first drawn frame on a 360x640 phone, against a bare
//     WebGL2 page that only clears its canvas, timed alternately in fresh
//     browser contexts (the median of each).
//
//   node bench/web_figures.mjs [SITE]      (SITE defaults to build/web)
import { readdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { firstFrame, launchBrowser, phone, siteDir, startServer } from "../tests/web/harness.mjs";

const site = process.argv[2] ?? siteDir;
const bare = path.join(path.dirname(fileURLToPath(import.meta.url)), "web_bare");
const runs = 7;
const sizeGoalKb = 250;
const timeGoalRatio = 1.5;

function gzippedKb(dir) {
  let bytes = 0;
  for (const file of readdirSync(dir)) bytes += gzipSync(readFileSync(path.join(dir, file)), { level: 9 }).length;
  return bytes / 1024;
}

async function firstFrameMs(browser, url) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(url);
  await firstFrame(page);
  const ms = await page.evaluate(() => performance.getEntriesByName("velquor-first-frame")[0].startTime);
  await context.close();
  return ms;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const [gameServer, bareServer] = await Promise.all([startServer(site), startServer(bare)]);
const browser = await launchBrowser();
const times = { game: [], bare: [] };
try {
  for (let i = 0; i < runs; i++) {
    times.game.push(await firstFrameMs(browser, gameServer.url));
    times.bare.push(await firstFrameMs(browser, bareServer.url));
  }
} finally {
  await browser.close();
  await Promise.all([gameServer.stop(), bareServer.stop()]);
}

const size = gzippedKb(site);
const game = median(times.game);
const reference = median(times.bare);
const rows = [
  ["figure", "value", "goal", "reference"],
  [
    "first visit download, gzipped",
    `${size.toFixed(1)} KB`,
    `<= ${sizeGoalKb} KB`,
    `bare WebGL2 page ${gzippedKb(bare).toFixed(1)} KB`,
  ],
  [
    `navigation -> first frame, 360x640 (median of ${runs})`,
    `${game.toFixed(0)} ms = ${(game / reference).toFixed(2)}x`,
    `<= ${timeGoalRatio}x`,
    `bare WebGL2 page ${reference.toFixed(0)} ms`,
  ],
];
const widths = rows[0].map((_, c) => Math.max(...rows.map((row) => row[c].length)));
for (const row of rows) console.log(row.map((cell, c) => cell.padEnd(widths[c])).join("  ").trimEnd());
if (size > sizeGoalKb || game / reference > timeGoalRatio) console.log("a goal is missed");
