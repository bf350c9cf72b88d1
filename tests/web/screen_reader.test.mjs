// The web game for a screen reader: the shown buttons stand in the page again
// as real buttons named by their captions, in reading order, and pressing one
// presses the game's button; the canvas is named by the puzzle and its level;
// a polite live region says where the keyboard's cursor is, each colour
// change, the solve and each screen, in the game's language.
import assert from "node:assert/strict";
import { test } from "node:test";

import { colourByTaps, colouring } from "./colouring.mjs";
import {
  allCubesShown,
  assertNoProblems,
  fillStore,
  gameState,
  nextFrame,
  openGame,
  servedGame,
} from "./harness.mjs";

const { server, engine } = await servedGame("chromium");

const mirrored = (page) =>
  page.evaluate(() => [...document.querySelectorAll("#buttons button")].map((b) => b.textContent));
const spoken = (page) => page.evaluate(() => document.getElementById("announcer").textContent);
const stageName = (page) => page.evaluate(() => document.getElementById("game").getAttribute("aria-label"));

async function resumedGame(puzzle, locale = "en-US") {
  const page = await engine.newPhone({ locale });
  // The links' pages are counted, not opened.
  await page.beforeEveryPage(() => {
    window.open = () => {
      window.velquorOpened = (window.velquorOpened ?? 0) + 1;
      return null;
    };
  });
  await fillStore(page, server.url, { Spelkeus: puzzle });
  await openGame(page, server.url);
  return { page, state: await allCubesShown(page) };
}

// The mirror holds exactly the buttons a tap can reach now (on the screen;
// the grid scrolls on a phone).
async function assertMirrorsTheGame(page) {
  await nextFrame(page);
  const { buttons, size, pixelRatio } = await gameState(page);
  const onScreen = (b) => b.x >= 0 && b.y >= 0 && b.x < size[0] / pixelRatio && b.y < size[1] / pixelRatio;
  const captions = buttons.filter(onScreen).map((b) => b.caption.replaceAll("\n", " "));
  assert.deepEqual([...(await mirrored(page))].sort(), captions.sort());
}

// Presses the mirror's button named `name`, as a screen reader activates it,
// and waits until `shows` is among the mirrored buttons.
async function press(page, name, shows) {
  await assertMirrorsTheGame(page);
  const found = await page.evaluate((wanted) => {
    const button = [...document.querySelectorAll("#buttons button")].find((b) => b.textContent === wanted);
    button?.click();
    return Boolean(button);
  }, name);
  assert.ok(found, `no mirrored button "${name}" among ${await mirrored(page)}`);
  if (shows)
    await page.waitFor(
      (caption) => [...document.querySelectorAll("#buttons button")].some((b) => b.textContent === caption),
      shows,
    );
  else await nextFrame(page);
}

test("every shown button is pressed through its mirror, on every screen", async () => {
  const { page } = await resumedGame(300);
  assert.equal(await stageName(page), "THIS IS VELQUOR 300, IT'S LEVEL IS MEDIUM");
  assert.deepEqual(await mirrored(page), ["UNDO", "RESTART GAME", "NEW GAME", "MENU"], "in reading order");
  assert.equal(await page.evaluate(() => document.querySelector("#buttons button").disabled), true, "nothing to undo");

  await press(page, "MENU", "HOW TO PLAY");
  await press(page, "HOW TO PLAY", "BACK");
  await press(page, "BACK", "HOW TO PLAY");
  await press(page, "OTHER GAMES", "GAME 1");
  for (let n = 1; n <= 8; ++n) await press(page, `GAME ${n}`);
  await press(page, "MENU", "HOW TO PLAY");
  await press(page, "LIKE");
  await press(page, "PRIVACY");
  assert.equal(await page.evaluate(() => window.velquorOpened), 10, "eight other games, rating and privacy");
  for (const [level, first] of [["EASY", "1"], ["MEDIUM", "251"], ["HARD", "501"], ["EVIL", "751"]]) {
    await press(page, level, first);
    await press(page, "BACK TO GAME", "NEW GAME");
    await press(page, "MENU", "HOW TO PLAY");
  }
  await press(page, "BACK", "NEW GAME");
  await press(page, "MENU", "HOW TO PLAY");
  await press(page, "▶▶▮", "NEW GAME");
  await page.waitFor(() => document.getElementById("game").getAttribute("aria-label").includes(" 301,"));
  await press(page, "MENU", "HOW TO PLAY");
  await press(page, "▮◀◀", "NEW GAME");
  await press(page, "NEW GAME", "MENU");
  await page.waitFor(() => document.getElementById("game").getAttribute("aria-label").includes(" 302,"));
  await press(page, "RESTART GAME", "MENU");
  await press(page, "MENU", "MEDIUM");
  await press(page, "MEDIUM", "260");
  await press(page, "260", "NEW GAME");
  await page.waitFor(() => document.getElementById("game").getAttribute("aria-label").includes(" 260,"));
  await assertNoProblems(assert, page);
  await page.close();
});

test("a colour change is undone through the mirror, named in the player's language", async () => {
  const { page, state } = await resumedGame(2, "nl-NL");
  const target = state.cubes.findIndex((cube) => !cube.fixed && cube.front);
  await page.tap(state.cubes[target].x, state.cubes[target].y);
  await page.waitFor((n) => window.velquorState().cubes[n].look === 1, target);
  await page.waitFor(() => [...document.querySelectorAll("#buttons button")].some((b) => b.textContent === "ONGEDAAN" && !b.disabled));
  await press(page, "ONGEDAAN");
  await page.waitFor((n) => window.velquorState().cubes[n].look === 0, target);
  await page.waitFor(() => document.querySelector("#buttons button").disabled);
  await assertNoProblems(assert, page);
  await page.close();
});

const languages = [
  {
    locale: "en-US",
    lang: "en",
    stage: "THIS IS VELQUOR 2, IT'S LEVEL IS EASY",
    cube: /^Face [A-F], row [1-4], column [1-4]: (empty|blue circle|orange triangle|yellow square|purple cross)(, given)?$/,
    given: ", given",
    coloured: ": blue circle",
    solved: "Solved",
    end: "end",
  },
  {
    locale: "nl-NL",
    lang: "nl",
    stage: "DIT IS VELQUOR 2, NIVEAU 'EENVOUDIG'",
    cube: /^Vlak [A-F], rij [1-4], kolom [1-4]: (leeg|blauwe cirkel|oranje driehoek|geel vierkant|paars kruis)(, gegeven)?$/,
    given: ", gegeven",
    coloured: ": blauwe cirkel",
    solved: "Opgelost",
    end: "einde",
  },
];

for (const words of languages) {
  test(`the live region speaks ${words.lang}: the cursor's cube, a colour change, the solve`, async () => {
    const { page, state } = await resumedGame(2, words.locale);
    const { cubes } = state;
    assert.equal(await stageName(page), words.stage);
    assert.equal(await page.evaluate(() => document.getElementById("announcer").lang), words.lang);

    // The first arrow shows the cursor; the next ones move it on to a free cube.
    await page.press("ArrowRight");
    await page.waitFor((pattern) => new RegExp(pattern).test(document.getElementById("announcer").textContent), words.cube.source);
    for (let moves = 0; (await spoken(page)).endsWith(words.given); ++moves) {
      assert.ok(moves < 8, "no free cube along the row");
      const before = await spoken(page);
      await page.press("ArrowRight");
      await page.waitFor((said) => document.getElementById("announcer").textContent !== said, before);
      assert.match(await spoken(page), words.cube);
    }
    const looks = (await gameState(page)).cubes.map((cube) => cube.look);
    await page.press("Enter");
    await page.waitFor((said) => document.getElementById("announcer").textContent.endsWith(said), words.coloured);
    assert.equal((await gameState(page)).cubes.filter((cube, n) => cube.look !== looks[n]).length, 1, "one cube took a colour");

    await colourByTaps(page, colouring(cubes));
    await page.waitFor((said) => document.getElementById("announcer").textContent === said, words.solved);
    await page.waitFor((said) => document.getElementById("announcer").textContent === said, words.end);
    await assertNoProblems(assert, page);
    await page.close();
  });
}
