// The page around the game in the engine VELQUOR_BROWSER names: its language,
// what it downloads, the failure page a broken start shows, and an update
// that arrives while a puzzle is being played.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, symlinkSync, unlinkSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, test } from "node:test";

import {
  allCubesShown,
  engineUnderTest,
  fillStorage,
  fillStore,
  firstFrame,
  gameState,
  openGame,
  repoRoot,
  servedGame,
  siteDir,
  startServer,
  storeNotice,
  storedSettings,
} from "./harness.mjs";

const { server, engine } = await servedGame();
const scratch = mkdtempSync(path.join(tmpdir(), "velquor-page-"));
after(() => rmSync(scratch, { recursive: true, force: true }));

const siteFile = (pattern, dir = siteDir) => readdirSync(dir).find((name) => pattern.test(name));

test("<html lang> says the language the game shows", async () => {
  for (const [locale, shown] of [
    ["nl-BE", "nl"],
    ["de-DE", "en"],
  ]) {
    const phone = await openGame(await engine.newPhone({ locale }), server.url);
    assert.equal(await phone.evaluate(() => document.documentElement.lang), shown, locale);
    const told = (await gameState(phone)).language;
    assert.equal(["nl", "es", "fr"].includes(told) ? told : "en", shown, `the game shows ${shown} for ${locale}`);
    await phone.close();
  }
});

test("the page reduces a language tag to the game's two-letter code", async () => {
  // As engine/web/host.h's twoLetterLanguage does (tests/web/language_tag_test.cpp).
  const cases = [
    ["nl-BE", "nl"],
    ["FR-ca", "fr"],
    ["es_419", "es"],
    ["frr", ""],
    ["fil-PH", ""],
    ["C", ""],
    ["", ""],
    ["-US", ""],
    ["e1", ""],
    ["\u00e9", ""],
  ];
  const phone = await openGame(await engine.newPhone({ locale: "en-US" }), server.url);
  const codes = await phone.evaluate((tags) => tags.map(twoLetterLanguage), cases.map(([tag]) => tag));
  assert.deepEqual(codes, cases.map(([, code]) => code));
  await phone.close();
});

test("a first visit fetches each file once, the wasm included", async () => {
  const own = await startServer();
  try {
    const phone = await openGame(await engine.newPhone(), own.url);
    await phone.waitFor(() => navigator.serviceWorker.controller !== null);
    await phone.waitFor(async () => (await caches.keys()).some((name) => /^velquor-[0-9a-f]{16}$/.test(name)));
    const fetched = own.requests.filter(({ status }) => status === 200).map(({ path: asked }) => asked);
    const wasm = `/${siteFile(/\.wasm$/)}`;
    assert.equal(fetched.filter((asked) => asked === wasm).length, 1, `${wasm} in ${fetched.join(" ")}`);
    // WebKitGTK's automation session keeps no HTTP cache that its service
    // worker shares: there the worker downloads the small files once more.
    const twice = fetched.filter((asked, i) => asked !== "/" && fetched.indexOf(asked) !== i);
    if (engineUnderTest !== "webkit") assert.deepEqual(twice, [], "no file comes twice");
    await phone.close();
  } finally {
    await own.stop();
  }
});

// A copy of the site with one file changed by `breakIt(dir)`.
function brokenSite(name, breakIt) {
  const dir = path.join(scratch, name);
  cpSync(siteDir, dir, { recursive: true });
  breakIt(dir);
  return dir;
}

// Replaces a file of the site (and drops its compressed copies).
function rewrite(dir, pattern, change) {
  const name = siteFile(pattern, dir);
  const file = path.join(dir, name);
  writeFileSync(file, change(readFileSync(file)));
  for (const copy of [".br", ".gz"]) rmSync(file + copy, { force: true });
}

const failures = [
  {
    cause: "webgl2",
    breakIt: (dir) =>
      rewrite(dir, /^velquor\..*\.js$/, (text) => `HTMLCanvasElement.prototype.getContext = () => null;\n${text}`),
    locale: "en-US",
    message: /needs WebGL2/,
    retry: "Retry",
  },
  {
    cause: "fetch",
    breakIt: (dir) => unlinkSync(path.join(dir, siteFile(/\.wasm$/, dir))),
    locale: "nl-BE",
    message: /kon zijn bestanden niet laden/,
    retry: "Opnieuw",
  },
  {
    cause: "fetch",
    breakIt: (dir) => unlinkSync(path.join(dir, siteFile(/^velquor\..*\.js$/, dir))),
    locale: "en-US",
    message: /could not load its files/,
    retry: "Retry",
  },
  {
    cause: "compile",
    breakIt: (dir) => rewrite(dir, /\.wasm$/, () => Buffer.from("this is no WebAssembly module")),
    locale: "en-US",
    message: /cannot run its code/,
    retry: "Retry",
  },
  {
    cause: "exception",
    breakIt: (dir) => rewrite(dir, /^velquor\..*\.js$/, (text) => `throw new Error("broken at start");\n${text}`),
    locale: "en-US",
    message: /ran into a problem/,
    retry: "Retry",
  },
];

test("a start that fails shows why, in the player's language, with a Retry button", async () => {
  for (const [n, { cause, breakIt, locale, message, retry }] of failures.entries()) {
    const site = brokenSite(`broken-${n}`, breakIt);
    const own = await startServer(site);
    try {
      const phone = await engine.newPhone({ locale });
      await phone.goto(own.url);
      await phone.waitFor(() => document.documentElement.dataset.failed !== undefined);
      const shown = await phone.evaluate(() => ({
        cause: document.documentElement.dataset.failed,
        ready: "ready" in document.documentElement.dataset,
        message: document.getElementById("failure-message").textContent,
        retry: document.getElementById("retry").textContent,
        visible: document.getElementById("failure").getBoundingClientRect().height > 0,
        loading: getComputedStyle(document.getElementById("loading")).display,
      }));
      assert.deepEqual(
        { ...shown, message: message.test(shown.message) },
        { cause, ready: false, message: true, retry, visible: true, loading: "none" },
        `${cause} (${n}): ${shown.message}`,
      );
      await phone.close();
    } finally {
      await own.stop();
    }
  }
});

test("Retry starts the game once the failure has passed", async () => {
  const site = brokenSite("comes-back", () => {});
  const wasm = path.join(site, siteFile(/\.wasm$/, site));
  renameSync(wasm, `${wasm}.away`);
  const own = await startServer(site);
  try {
    const phone = await engine.newPhone();
    await phone.goto(own.url);
    await phone.waitFor(() => document.documentElement.dataset.failed === "fetch");
    renameSync(`${wasm}.away`, wasm);
    const button = await phone.evaluate(() => {
      const box = document.getElementById("retry").getBoundingClientRect();
      return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    });
    await phone.tap(button.x, button.y);
    await firstFrame(phone);
    assert.equal(await phone.evaluate(() => "failed" in document.documentElement.dataset), false);
    assert.equal((await gameState(phone)).cubes.length, 56);
    await phone.close();
  } finally {
    await own.stop();
  }
});

// ---- Updates

// The plain files a site was made from: every hashed name back to its own,
// in names and in the text files that mention them, the page's version and
// its scripts' hashes left open, the start-up script (the page's first) in
// its own file again, the worker left out (tools/web-site.py makes it).
function unhashedSite(dir, out) {
  const plain = (name) => name.replace(/\.[0-9a-f]{12}(\.[a-z0-9]+)$/, "$1");
  const names = readdirSync(dir).filter((name) => !/\.(br|gz)$/.test(name) && name !== "sw.js");
  for (const name of names) {
    let content = readFileSync(path.join(dir, name));
    if (/\.(html|js|css|webmanifest)$/.test(name)) {
      let text = content.toString();
      for (const other of names) text = text.split(other).join(plain(other));
      text = text.replace(/data-version="[0-9a-f]{16}"/, 'data-version="@VERSION@"');
      if (name === "index.html")
        text = text.replace(/( 'sha256-[^']+')+/, " @INLINE_SCRIPTS@").replace(/<script>(.*?)<\/script>/s, (_, code) => {
          writeFileSync(path.join(out, "boot.js"), code);
          return '<script src="boot.js"></script>';
        });
      content = Buffer.from(text);
    }
    writeFileSync(path.join(out, plain(name)), content);
  }
}

// The built site as version A and, made by tools/web-site.py from the same
// files with a changed style sheet, version B; `current` points at A.
function twoVersions(name) {
  const versions = path.join(scratch, name);
  const [a, b] = [path.join(versions, "a"), path.join(versions, "b")];
  cpSync(siteDir, a, { recursive: true });
  mkdirSync(b, { recursive: true });
  unhashedSite(siteDir, b);
  writeFileSync(path.join(b, "velquor.css"), `${readFileSync(path.join(b, "velquor.css"))}\n/* version B */\n`);
  const version = (dir) => /data-version="([0-9a-f]{16})"/.exec(readFileSync(path.join(dir, "index.html"), "utf8"))[1];
  const made = execFileSync("python3", [path.join(repoRoot, "tools/web-site.py"), b, path.join(repoRoot, "web/sw.js")], {
    encoding: "utf8",
  }).trim();
  assert.equal(made, version(b));
  const current = path.join(versions, "current");
  symlinkSync(a, current);
  return {
    current,
    a: version(a),
    b: version(b),
    switchTo(dir) {
      unlinkSync(current);
      symlinkSync(dir, current);
    },
    dirB: b,
  };
}

// Version A of the game on puzzle 300, its offline cache in place, for
// play(phone, versions, offerB): offerB() makes the site version B and
// resolves once the page knows of it.
async function onVersionA(name, play) {
  const versions = twoVersions(name);
  const own = await startServer(versions.current);
  try {
    const phone = await engine.newPhone();
    await fillStore(phone, own.url, { Spelkeus: 300 });
    await openGame(phone, own.url);
    await phone.waitFor(() => navigator.serviceWorker.controller !== null);
    await play(phone, versions, async () => {
      versions.switchTo(versions.dirB);
      await phone.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
      await phone.waitFor((b) => document.documentElement.dataset.update === b, versions.b);
    });
    await phone.close();
  } finally {
    await own.stop();
  }
}

test("an update is cached beside the running version, which keeps its puzzle until the next one", () =>
  onVersionA("cached", async (phone, versions, offerB) => {
    const before = await allCubesShown(phone);
    const target = before.cubes.findIndex((cube) => !cube.fixed && cube.front);
    await phone.tap(before.cubes[target].x, before.cubes[target].y);
    await phone.waitFor((n) => window.velquorState().cubes[n].look === 1, target);
    await offerB();

    // Still the same page and puzzle, the tapped cube as it was; both sets cached.
    const during = await gameState(phone);
    assert.equal(await phone.evaluate(() => document.documentElement.dataset.version), versions.a);
    assert.equal(during.cubes[target].look, 1);
    assert.ok(during.frames > before.frames);
    const cached = await phone.evaluate(() => caches.keys());
    assert.ok(cached.includes(`velquor-${versions.a}`) && cached.includes(`velquor-${versions.b}`), cached.join(" "));

    // The next puzzle (a scene reload) comes with version B; version A's set
    // goes once no page uses it.
    const { buttons } = await gameState(phone);
    const restart = buttons.find((button) => button.target === "HerstartSpel");
    await phone.tap(restart.x, restart.y);
    await phone.waitFor((b) => document.documentElement.dataset.version === b, versions.b);
    await firstFrame(phone);
    assert.equal(await phone.evaluate(() => document.documentElement.dataset.version), versions.b);
    assert.equal((await storedSettings(phone)).Spelkeus, 300);
    await phone.waitFor(async (a) => !(await caches.keys()).includes(`velquor-${a}`), versions.a);
  }));

test("an update waits while the storage is full, and comes at the first puzzle after the progress is saved", () =>
  onVersionA("held", async (phone, versions, offerB) => {
    const before = await allCubesShown(phone);
    await phone.evaluate(fillStorage);
    const target = before.cubes.findIndex((cube) => !cube.fixed && cube.front);
    await phone.tap(before.cubes[target].x, before.cubes[target].y);
    await phone.waitFor(() => document.getElementById("store-notice")?.hidden === false);
    await offerB();
    const restart = async () => {
      const { buttons, scenes } = await gameState(phone);
      const button = buttons.find((each) => each.target === "HerstartSpel");
      await phone.tap(button.x, button.y);
      return scenes;
    };

    // The restart's scene reload with the tapped board unsaved: the same page
    // goes on, and still plays.
    await phone.evaluate(() => (window.sameDocument = true));
    const scenes = await restart();
    await phone.waitFor((n) => window.velquorState().scenes > n, scenes);
    const after = await allCubesShown(phone);
    await phone.tap(after.cubes[target].x, after.cubes[target].y);
    await phone.waitFor((n) => window.velquorState().cubes[n].look === 1, target);
    assert.equal(await phone.evaluate(() => window.sameDocument), true);
    assert.equal(await phone.evaluate(() => document.documentElement.dataset.version), versions.a);
    assert.notEqual(await storeNotice(phone), null);

    // Room again: the held steps (tap, restart, tap) are saved, and the next
    // scene reload takes the update, its own step stored too.
    await phone.evaluate(() => window.roomInStorage());
    await phone.waitFor(() => document.getElementById("store-notice").hidden, undefined, { timeout: 5000 });
    assert.equal((await storedSettings(phone)).ZetAantal, 3);
    await restart();
    await phone.waitFor((b) => document.documentElement.dataset.version === b, versions.b);
    await firstFrame(phone);
    const stored = await storedSettings(phone);
    assert.deepEqual([stored.Spelkeus, stored.ZetSpel, stored.ZetAantal], [300, 300, 4]);
  }));
