// Figures of the progress store in the page, for bench/web_figures.mjs:
//   - solves lost in 20 rounds of two tabs whose solving taps come 0 to 8 ms
//     apart (where the client drives two tabs);
//   - solves lost when the browser is killed (SIGKILL) 1 s after a solve, and
//     as soon as the page hears that the solve's commit completed (what a
//     readwrite transaction with durability "strict" promises), each time
//     started again on its profile (where the client keeps a profile);
//   - the time from the solving tap to the completion of its commit.
import { fillStore, openGame } from "../tests/web/harness.mjs";
import { raceRound, solveAndKill, solveTimed, twoTabs } from "../tests/web/store_play.mjs";

const rounds = 20;
const kills = 3;
const durableGoalMs = 100;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function solvesLostInRace(engine, url) {
  const game = await twoTabs(engine, url);
  try {
    const expected = [];
    let kept = [];
    for (let round = 0; round < rounds; round++) {
      expected.push(...game.puzzles);
      kept = await raceRound(game, round % 9, expected.length);
    }
    return expected.filter((puzzle) => !kept.includes(puzzle)).length;
  } finally {
    await game.tabs[0].close();
  }
}

// The rows of `engine` (launchEngine's) for the site at `url`.
export async function storeRows(engine, url) {
  const rows = [];
  if (engine.name !== "webkit")
    rows.push([
      `${engine.name}: two tabs, solving taps 0-8 ms apart: solves lost in ${rounds} rounds`,
      `${await solvesLostInRace(engine, url)}`,
      "<= 0",
      `${2 * rounds} solves`,
    ]);
  const durable = [];
  if (engine.can.kill) {
    for (const [what, options] of [
      ["1 s after a solve", { afterMs: 1000 }],
      ["as the solve's commit completes", { atCommit: true }],
    ]) {
      let lost = 0;
      for (let i = 0; i < kills; i++) {
        const { kept, durableMs } = await solveAndKill(engine, url, options);
        if (!kept.includes(2)) lost++;
        durable.push(durableMs);
      }
      rows.push([`${engine.name}: browser killed ${what}: solves lost`, `${kills} kills, ${lost} lost`, "<= 0", "—"]);
    }
  } else {
    for (let i = 0; i < kills; i++) {
      const phone = await engine.newPhone();
      await fillStore(phone, url, { Spelkeus: 2 });
      await openGame(phone, url);
      durable.push(await solveTimed(phone, () => phone.waitFor(() => window.velquorStore.commitTimes.length > 0)));
      await phone.close();
    }
  }
  rows.push([
    `${engine.name}: solving tap -> solve on disk (${durable.length} solves)`,
    `median ${median(durable).toFixed(0)} ms, max ${Math.max(...durable).toFixed(0)} ms`,
    `< ${durableGoalMs} ms`,
    "the commit's complete, durability strict",
  ]);
  return rows;
}
