// Takes the screenshots in docs/screenshots: the start (rules), play, menu,
// level grid and end screens on a 360x640 phone and a 1280x800 landscape
// tablet, from the built site (`make web`), as a new player meets them.
//   node tools/screenshots.mjs [OUT_DIR]
import path from "node:path";

import { colourByTaps, colouring } from "../tests/web/colouring.mjs";
import { allCubesShown, launchBrowser, nextFrame, openGame, repoRoot, startServer } from "../tests/web/harness.mjs";

const out = process.argv[2] ?? path.join(repoRoot, "docs/screenshots");
const devices = [
  { name: "phone", context: { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true }, turns: {} },
  { name: "landscape", context: { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1, hasTouch: true }, turns: { from: [200, 300], scale: 2 } },
];

// Waits for a button bound to `target` and taps its centre.
async function tapButton(page, target) {
  const handle = await page.waitForFunction((t) => window.velquorState().buttons.find((b) => b.target === t), target);
  const { x, y } = await handle.jsonValue();
  await page.touchscreen.tap(x, y);
  await nextFrame(page);
}

async function settle(page) {
  for (let i = 0; i < 10; ++i) await nextFrame(page);
}

async function shoot(page, device, screen) {
  await settle(page);
  await page.screenshot({ path: path.join(out, `${device.name}-${screen}.png`) });
}

const server = await startServer();
const browser = await launchBrowser();
try {
  for (const device of devices) {
    const context = await browser.newContext({ ...device.context, locale: "en-US" });
    const page = await openGame(context, server.url);
    await page.waitForFunction(() => window.velquorState().buttons.some((b) => b.target === "hide:Uitlegscherm"));
    await shoot(page, device, "start");
    await tapButton(page, "hide:Uitlegscherm");
    const { cubes } = await allCubesShown(page);
    await shoot(page, device, "play");
    await tapButton(page, "NaarMenu");
    await shoot(page, device, "menu");
    await tapButton(page, "KleurSpel 1");
    await shoot(page, device, "grid");
    await tapButton(page, "NaarSpel");
    await colourByTaps(page, colouring(cubes), device.turns);
    await page.waitForFunction(() => window.velquorState().buttons.some((b) => b.target === "DansSpelEinde"));
    await shoot(page, device, "end");
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
