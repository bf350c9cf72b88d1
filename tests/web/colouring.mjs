// What the page-leaving test needs to solve a puzzle the way a player does:
// a valid colouring worked out from the givens, and taps on each free cube
// until it shows its colour, turning the cube to bring the others into reach.
import { gameState, nextFrame, touchPath } from "./harness.mjs";

// The 36 lines: every row of four cubes along an axis that lies on a face.
function linesOf(cubes) {
  const index = new Map(cubes.map((cube, n) => [cube.at.map((v) => Math.round(v + 1.5)).join(), n]));
  const lines = [];
  for (let axis = 0; axis < 3; ++axis)
    for (let a = 0; a < 4; ++a)
      for (let b = 0; b < 4; ++b) {
        if (![0, 3].includes(a) && ![0, 3].includes(b)) continue;  // through the hollow core
        const line = [0, 1, 2, 3].map((t) => {
          const cell = [a, b];
          cell.splice(axis, 0, t);
          return index.get(cell.join());
        });
        lines.push(line);
      }
  return lines;
}

// A colour 1..4 for every cube, keeping the givens, with four different
// colours on every line.
export function colouring(cubes) {
  const lines = linesOf(cubes);
  const linesThrough = cubes.map((_, n) => lines.filter((line) => line.includes(n)));
  const looks = cubes.map((cube) => (cube.fixed ? cube.look : 0));
  const fits = (n, look) => linesThrough[n].every((line) => line.every((m) => m === n || looks[m] !== look));
  const fill = (n) => {
    if (n === looks.length) return true;
    if (cubes[n].fixed) return fill(n + 1);
    for (let look = 1; look <= 4; ++look)
      if (fits(n, look)) {
        looks[n] = look;
        if (fill(n + 1)) return true;
      }
    looks[n] = 0;
    return false;
  };
  if (!fill(0)) throw new Error("the givens admit no colouring");
  return looks;
}

// Turns of the cube by one-finger drags of 90 degrees each: round the
// upright axis, then over the top.
const turns = [...Array(4).fill([1, 0]), [0, 1], [0, 1], ...Array(4).fill([1, 0]), [0, 1]];

// A quarter turn by a drag from `from` (CSS pixels, clear of the buttons).
async function turn(phone, [dx, dy], from) {
  // A drag turns the cube 0.4 degrees per CSS pixel.
  const quarter = 90 / 0.4;
  const steps = Array.from({ length: 9 }, (_, i) => [
    [from[0] + (quarter * dx * i) / 8, from[1] + (quarter * dy * i) / 8],
  ]);
  await touchPath(phone, steps);
  await nextFrame(phone);
}

// Taps every free cube until it shows `looks[n]`. The turns start at `from`
// (CSS pixels, clear of the buttons).
export async function colourByTaps(phone, looks, { from = [130, 260] } = {}) {
  for (const step of [[0, 0], ...turns]) {
    if (step[0] || step[1]) await turn(phone, step, from);
    const { cubes } = await gameState(phone);
    for (const [n, cube] of cubes.entries()) {
      if (cube.fixed || !cube.front) continue;
      for (let look = cube.look; look !== looks[n]; look = (look + 1) % 5) {
        await phone.tap(cube.x, cube.y);
        await phone.waitFor(([m, shown]) => window.velquorState().cubes[m].look !== shown, [n, look]);
      }
    }
    if ((await gameState(phone)).cubes.every((cube, n) => cube.look === looks[n])) return;
  }
  throw new Error("some cubes never came into reach");
}

// Colours the board of `state` but for one last tap, and turns that cube into
// reach; resolves to the cube's index and where to tap it (CSS pixels).
export async function allButTheLastTap(phone, state, { from = [130, 260] } = {}) {
  const looks = colouring(state.cubes);
  const last = state.cubes.findIndex((cube) => !cube.fixed);
  looks[last] = (looks[last] + 4) % 5;  // one step of its cycle short
  await colourByTaps(phone, looks, { from });
  for (const step of [[0, 0], ...turns]) {
    if (step[0] || step[1]) await turn(phone, step, from);
    const cube = (await gameState(phone)).cubes[last];
    if (cube.front) return { cube: last, at: [cube.x, cube.y] };
  }
  throw new Error("the last cube never came into reach");
}
