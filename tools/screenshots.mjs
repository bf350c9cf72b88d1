// Takes the screenshots in docs/screenshots: the start (rules), play, menu,
// level grid and end screens on a 360x640 phone and a 1280x800 landscape
// tablet, from the built site (`make web`), in Chromium, as a new player meets
// them.
//   node tools/screenshots.mjs [OUT_DIR]
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";

import { colourByTaps, colouring } from "../tests/web/colouring.mjs";
import { allCubesShown, launchEngine, nextFrame, openGame, repoRoot, startServer } from "../tests/web/harness.mjs";

const out = process.argv[2] ?? path.join(repoRoot, "docs/screenshots");
const devices = [
  { name: "phone", phone: { pixelRatio: 2 }, turns: {} },
  { name: "landscape", phone: { desktop: true, touch: true }, turns: { from: [200, 300] } },
];

// Waits for a button bound to `target` and taps its centre.
async function tapButton(phone, target) {
  const { x, y } = await phone.waitFor((t) => window.velquorState().buttons.find((b) => b.target === t), target);
  await phone.tap(x, y);
  await nextFrame(phone);
}

async function settle(phone) {
  for (let i = 0; i < 10; ++i) await nextFrame(phone);
}

async function shoot(phone, device, screen) {
  await settle(phone);
  writeFileSync(path.join(out, `${device.name}-${screen}.png`), await phone.screenshot());
}

mkdirSync(out, { recursive: true });
const server = await startServer();
const engine = await launchEngine("chromium");
try {
  for (const device of devices) {
    const phone = await openGame(await engine.newPhone({ ...device.phone, locale: "en-US" }), server.url);
    await phone.waitFor(() => window.velquorState().buttons.some((b) => b.target === "hide:Uitlegscherm"));
    await shoot(phone, device, "start");
    await tapButton(phone, "hide:Uitlegscherm");
    const { cubes } = await allCubesShown(phone);
    await shoot(phone, device, "play");
    await tapButton(phone, "NaarMenu");
    await shoot(phone, device, "menu");
    await tapButton(phone, "KleurSpel 1");
    await shoot(phone, device, "grid");
    await tapButton(phone, "NaarSpel");
    await colourByTaps(phone, colouring(cubes), device.turns);
    await phone.waitFor(() => window.velquorState().buttons.some((b) => b.target === "DansSpelEinde"));
    await shoot(phone, device, "end");
    await phone.close();
  }
} finally {
  await engine.close();
  await server.stop();
}
