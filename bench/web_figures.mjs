// Figures of the web game, measured on this machine in one run:
//   - navigation to the first drawn frame on a 360x640 phone in each browser
//     engine (Chromium, Firefox ESR, WebKitGTK), against a bare WebGL2 page
//     that only clears its canvas, timed alternately in fresh phones (the
//     median of each);
//   - the same for the game over Chromium's "Slow 4G" network (its DevTools
//     preset: 562.5 ms latency, 1.44 Mbit/s down), served by web/serve.py;
//   - the bytes a first visit takes over the wire: what Chromium's network
//     log counts in the page's first seconds (headers included), each file's
//     share named; and every body web/serve.py sends to the page and its
//     offline cache until the cache is filled, against the gzipped size of
//     the files that visit needs;
//   - the wasm and the script as brotli sends them;
//   - what a still play screen costs and the frame rate of a drag
//     (bench/web_idle.mjs);
//   - Lighthouse's mobile Performance score and Total Blocking Time
//     (bench/lighthouse_figures.mjs);
//   - the progress store's: two tabs racing, the browser killed after a
//     solve, and how soon a solve is on disk (bench/web_store.mjs).
//
//   node bench/web_figures.mjs [SITE]      (SITE defaults to build/web)
import { readdirSync, readFileSync, statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { gzipSync } from "node:zlib";

import { engineNames, firstFrame, launchEngine, siteDir, startServer } from "../tests/web/harness.mjs";
import { gpuFlags } from "./gpu_flags.mjs";
import { lighthouseFigures } from "./lighthouse_figures.mjs";
import { idleFigures } from "./web_idle.mjs";
import { keptBoardsRows } from "./web_kept_boards.mjs";
import { storeRows } from "./web_store.mjs";

const site = process.argv[2] ?? siteDir;
const bare = path.join(path.dirname(fileURLToPath(import.meta.url)), "web_bare");
const runs = 7;
const slowRuns = 3;
const timeGoalRatio = 1.5;
const slowGoalMs = 1800;
const wireGoalRatio = 1.05;
const sizeGoalKb = 250;
const firstSecondsGoalKb = 110;
const firstSeconds = 3;
const brotliGoalsKb = { wasm: 100, js: 8 };
const slow4g = { offline: false, latency: 562.5, downloadThroughput: (1.44e6 / 8) | 0, uploadThroughput: (0.675e6 / 8) | 0 };

// Opens `url` in a fresh phone; resolves to the first frame's time after navigation (ms).
async function firstVisit(engine, url, { throttle, untilCached = false } = {}) {
  const phone = await engine.newPhone();
  try {
    if (throttle) await phone.throttle(throttle);
    await phone.goto(url);
    await firstFrame(phone);
    const ms = await phone.evaluate(() => performance.getEntriesByName("velquor-first-frame")[0].startTime);
    if (untilCached)
      await phone.waitFor(async () => (await caches.keys()).some((name) => /^velquor-[0-9a-f]{16}$/.test(name)));
    return ms;
  } finally {
    await phone.close();
  }
}

// What the page's network log counts from navigation to `firstSeconds` after
// the first frame: [{ url, bytes }].
async function firstSecondsOnTheWire(engine, url) {
  const phone = await engine.newPhone();
  try {
    const received = await phone.recordNetwork();
    await phone.goto(url);
    await firstFrame(phone);
    await new Promise((resolve) => setTimeout(resolve, firstSeconds * 1000));
    return [...received];
  } finally {
    await phone.close();
  }
}

// Each file's kind and share of `received`, in KB: "wasm 96.6, js 6.9, ...".
function shares(received) {
  const kb = new Map();
  for (const { url, bytes } of received) {
    const name = new URL(url).pathname;
    const kind = name === "/" ? "page" : (name.match(/\.([a-z0-9]+)$/)?.[1] ?? name);
    kb.set(kind, (kb.get(kind) ?? 0) + bytes / 1024);
  }
  return [...kb].map(([kind, value]) => `${kind} ${value.toFixed(1)}`).join(", ");
}

// The brotli file the site keeps beside its one file ending in `extension`, in KB.
function brotliKb(dir, extension) {
  const name = readdirSync(dir).find((file) => file.endsWith(`.${extension}.br`) && file !== `sw.${extension}.br`);
  return statSync(path.join(dir, name)).size / 1024;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The gzipped size of every file a first visit needs, once each.
function gzippedKb(dir, requests) {
  const files = new Set(requests.map(({ path: asked }) => (asked === "/" ? "index.html" : asked.slice(1))));
  let bytes = 0;
  for (const file of files) bytes += gzipSync(readFileSync(path.join(dir, file)), { level: 9 }).length;
  return bytes / 1024;
}

const rows = [["figure", "value", "goal", "reference"]];
for (const [extension, goal] of Object.entries(brotliGoalsKb))
  rows.push([`${extension}, brotli`, `${brotliKb(site, extension).toFixed(2)} KB`, `<= ${goal} KB`, "as web/serve.py sends it"]);
for (const name of engineNames) {
  const engine = await launchEngine(name);
  try {
    const [gameServer, bareServer] = await Promise.all([startServer(site), startServer(bare)]);
    const times = { game: [], bare: [] };
    for (let i = 0; i < runs; i++) {
      times.game.push(await firstVisit(engine, gameServer.url));
      times.bare.push(await firstVisit(engine, bareServer.url));
    }
    const [game, reference] = [median(times.game), median(times.bare)];
    rows.push([
      `${name}: navigation -> first frame, 360x640 (median of ${runs})`,
      `${game.toFixed(0)} ms = ${(game / reference).toFixed(2)}x`,
      `<= ${timeGoalRatio}x`,
      `bare WebGL2 page ${reference.toFixed(0)} ms`,
    ]);
    await Promise.all([gameServer.stop(), bareServer.stop()]);

    const storeServer = await startServer(site);
    rows.push(...(await storeRows(engine, storeServer.url)));
    rows.push(...(await keptBoardsRows(engine, storeServer.url)));
    await storeServer.stop();

    if (engine.can.throttle) {
      const logged = await startServer(site);
      const received = await firstSecondsOnTheWire(engine, logged.url);
      await logged.stop();
      rows.push([
        `${name}: first visit on the wire, network log to ${firstSeconds} s after the first frame`,
        `${(received.reduce((sum, { bytes }) => sum + bytes, 0) / 1024).toFixed(1)} KB`,
        `<= ${firstSecondsGoalKb} KB`,
        shares(received),
      ]);

      const visit = await startServer(site);
      await firstVisit(engine, visit.url, { untilCached: true });
      const wire = visit.requests.reduce((sum, { bytes }) => sum + bytes, 0) / 1024;
      const gzipped = gzippedKb(site, visit.requests.filter(({ status }) => status === 200));
      rows.push([
        `${name}: first visit download, gzipped`,
        `${gzipped.toFixed(1)} KB`,
        `<= ${sizeGoalKb} KB`,
        "—",
      ]);
      rows.push([
        `${name}: first visit, bytes on the wire`,
        `${wire.toFixed(1)} KB = ${(wire / gzipped).toFixed(2)}x`,
        `<= ${wireGoalRatio}x`,
        `the same files gzipped ${gzipped.toFixed(1)} KB`,
      ]);
      await visit.stop();

      const slow = [];
      for (let i = 0; i < slowRuns; i++) {
        const fresh = await startServer(site);
        slow.push(await firstVisit(engine, fresh.url, { throttle: slow4g }));
        await fresh.stop();
      }
      rows.push([
        `${name}: first frame over Slow 4G (median of ${slowRuns})`,
        `${median(slow).toFixed(0)} ms`,
        `<= ${slowGoalMs} ms`,
        `${slow4g.latency} ms latency, ${((slow4g.downloadThroughput * 8) / 1e6).toFixed(2)} Mbit/s`,
      ]);
    }
  } catch (error) {
    // One engine's failure keeps the figures measured so far, and the run fails.
    rows.push([`${name}: the figures after this point`, `not measured: ${error.message.split("\n")[0]}`, "measured", "—"]);
    process.exitCode = 1;
  } finally {
    await engine.close();
  }
}

{
  const [gameServer, bareServer] = await Promise.all([startServer(site), startServer(bare)]);
  const idle = await idleFigures(gameServer.url, bareServer.url);
  const lighthouse = await lighthouseFigures(gameServer.url);
  await Promise.all([gameServer.stop(), bareServer.stop()]);
  rows.push(
    [`idle play screen: animation frames in ${idle.idleSeconds} s`, `${idle.animationFrames}`, "<= 0", "—"],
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
    [`Lighthouse 12 mobile: Total Blocking Time (${gpuFlags.join(" ")})`, `${lighthouse.tbt?.toFixed(0) ?? "—"} ms`, "< 100 ms", "—"],
    [
      "Lighthouse 12 mobile: Accessibility",
      lighthouse.accessibility === null ? "not scored" : `${lighthouse.accessibility.toFixed(0)}`,
      ">= 95",
      lighthouse.accessibilityFailures.length ? `failed: ${lighthouse.accessibilityFailures.join(", ")}` : "no audit failed",
    ],
  );
}

const widths = rows[0].map((_, c) => Math.max(...rows.map((row) => row[c].length)));
for (const row of rows) console.log(row.map((cell, c) => cell.padEnd(widths[c])).join("  ").trimEnd());
const missed = rows.slice(1).some(([, value, goal]) => {
  if (value.startsWith("not measured")) return true;
  const got = Number(value.match(/[\d.]+/g)?.at(-1));
  const [relation, limit] = /([<>]=?)\s*([\d.]+)/.exec(goal).slice(1);
  const met = { "<": got < limit, "<=": got <= limit, ">": got > limit, ">=": got >= limit }[relation];
  return !met;
});
if (missed) console.log("a goal is missed");
