// What the store tests and the store figures both play: two tabs whose
// solving taps come a few milliseconds apart, and a browser killed just
// after a solve, then started again on its profile.
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { allButTheLastTap, colourByTaps, colouring } from "./colouring.mjs";
import { allCubesShown, fillStore, gameState, openGame, storeWith, storedSettings, writeStore } from "./harness.mjs";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The finished list as stored: the count and its entries.
export function finishedIn(stored) {
  return Array.from({ length: stored?.AantalUitgespeeld ?? 0 }, (_, i) => stored[`UitgespeeldeSpellen${i}`]);
}

// The keys of a finished list of `puzzles`.
export function finished(puzzles) {
  return Object.fromEntries([
    ["AantalUitgespeeld", puzzles.length],
    ...puzzles.map((puzzle, i) => [`UitgespeeldeSpellen${i}`, puzzle]),
  ]);
}

export async function solve(phone) {
  await colourByTaps(phone, colouring((await allCubesShown(phone)).cubes));
}

// Two tabs of one fresh phone of `engine`, each in a window of its own so
// that both run frames at once, playing puzzles 1 and 102.
export async function twoTabs(engine, url) {
  const phone = await engine.newPhone();
  await fillStore(phone, url, { Spelkeus: 1 });
  const first = await openGame(phone, url);
  await writeStore(first, { Spelkeus: 102 });
  const second = await openGame(await first.newTab({ window: true }), url);
  return { tabs: [first, second], puzzles: [1, 102] };
}

// One round: each tab colours its board but for one cube (in front while it
// is played, as a player switches tabs), then both last taps come `apart` ms
// apart; each tab goes on to its next puzzle. Resolves to the stored
// finished list once it holds `expected` entries, or after 10 s.
export async function raceRound({ tabs, puzzles }, apart, expected) {
  const lastTaps = [];
  for (const tab of tabs) {
    await tab.bringToFront();
    lastTaps.push((await allButTheLastTap(tab, await allCubesShown(tab))).at);
  }
  await Promise.all([tabs[0].tap(...lastTaps[0]), sleep(apart).then(() => tabs[1].tap(...lastTaps[1]))]);
  for (const tab of tabs) {
    await tab.bringToFront();
    await tab.waitFor(() => window.velquorState().screens.Eindscherm);
    const next = (await gameState(tab)).buttons.find((button) => button.target === "NieuwSpel");
    await tab.tap(next.x, next.y);
  }
  puzzles.forEach((puzzle, i) => (puzzles[i] = puzzle + 1));
  const stored = await storeWith(tabs[0], "AantalUitgespeeld", { value: expected, timeout: 10000 }).catch(() =>
    storedSettings(tabs[0]),
  );
  return finishedIn(stored);
}

// Solves the puzzle `phone` shows, noting when the page's store commits;
// `afterTap` runs once the solving tap is sent. Resolves to the time from the
// solving tap's release to the completion of the commit that followed (ms).
export async function solveTimed(phone, afterTap = async () => {}) {
  const { cube, at } = await allButTheLastTap(phone, await allCubesShown(phone));
  await phone.evaluate(() => {
    const store = window.velquorStore;
    store.commitTimes = [];
    let committedAt;
    Object.defineProperty(store, "committedAt", {
      get: () => committedAt,
      set: (time) => store.commitTimes.push((committedAt = time)),
    });
    // The tap's release, however the client sends it.
    for (const type of ["touchend", "pointerup", "mouseup"])
      addEventListener(type, (event) => (store.lastTapAt ??= event.timeStamp), { capture: true });
  });
  const look = (await gameState(phone)).cubes[cube].look;
  await phone.tap(...at);
  await afterTap({ cube, look });
  return phone.evaluate(() => {
    const store = window.velquorStore;
    return store.commitTimes.length ? store.commitTimes[0] - store.lastTapAt : NaN;
  });
}

// Solves puzzle 2 in a browser of its own on a fresh profile and kills it
// (SIGKILL) `afterMs` after the solving tap's frame, or with `atCommit` as
// soon as the page says the solve's commit completed; then reads the store
// from a new browser on that profile. Resolves to the finished list it holds
// and the time from the solving tap to the commit's completion (ms).
export async function solveAndKill(engine, url, { afterMs = 0, atCommit = false } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), "velquor-profile-"));
  try {
    const phone = await engine.phoneOnProfile(profile);
    await fillStore(phone, url, { Spelkeus: 2 });
    await openGame(phone, url);
    const durableMs = await solveTimed(phone, async ({ cube, look }) => {
      if (atCommit) await phone.waitFor(() => window.velquorStore.commitTimes.length > 0, null, { timeout: 5000 });
      else {
        // The solving tap's frame has run.
        await phone.waitFor(([m, shown]) => window.velquorState().cubes[m].look !== shown, [cube, look]);
        await sleep(afterMs);
      }
    });
    await phone.kill();

    const again = await engine.phoneOnProfile(profile);
    await again.goto(new URL("sw.js", url).href);
    const kept = finishedIn(await storedSettings(again));
    await again.close();
    return { kept, durableMs };
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}
