// The progress store in the page, in the engine VELQUOR_BROWSER names, under
// what a browser does to it: killed just after a solve, two tabs solving at
// the same moment, another script of the site writing nonsense, a full
// storage, and a player whose progress an earlier version kept in
// localStorage.
import assert from "node:assert/strict";
import { test } from "node:test";

import {
  allCubesShown,
  engineUnderTest,
  fillQuota,
  fillStorage,
  fillStore,
  openGame,
  servedGame,
  storeKey,
  storeNotice,
  storeWith,
  storedRecords,
  storedSettings,
  writeStore,
} from "./harness.mjs";
import { finished, finishedIn, raceRound, solve, solveAndKill, twoTabs } from "./store_play.mjs";

const { server, engine } = await servedGame();

test("what an earlier version kept in localStorage is carried over once, whole", async () => {
  const earlier = {
    Spelkeus: 42,
    ...finished([5, 7, 9]),
    speellijstG1: 2,
    speellijstW1_0: 3,
    speellijstW1_1: 4,
    Niveau1Gespeeld: 250,
    notANumber: "x",
  };
  const phone = await engine.newPhone();
  await fillStore(phone, server.url, earlier);
  await openGame(phone, server.url);
  // Spelkeus 42 still: the start resumed it (a first run writes 1).
  assert.deepEqual(await storedSettings(phone), earlier);
  // Keys that differ in their numbers share a record, 250 to a number.
  assert.deepEqual(Object.keys(await storedRecords(phone)).sort(), [
    "AantalUitgespeeld",
    "Niveau#0Gespeeld",
    "Spelkeus",
    "UitgespeeldeSpellen#0",
    "notANumber",
    "speellijstG#0",
    "speellijstW#0_#0",
  ]);

  // Carried once: what localStorage holds later is not the store.
  await phone.evaluate((key) => localStorage.setItem(key, JSON.stringify({ Spelkeus: 7 })), storeKey);
  await phone.reload();
  await allCubesShown(phone);
  assert.equal((await storedSettings(phone)).Spelkeus, 42);
  await phone.close();
});

for (const [what, count] of [
  ["text", "3"],
  ["10^12", 1e12],
  ["negative", -4],
]) {
  test(`a finished count another script wrote as ${what} leaves every solve in the list`, async () => {
    const phone = await engine.newPhone();
    await fillStore(phone, server.url, { Spelkeus: 2, ...finished([5, 6, 7]) });
    await openGame(phone, server.url);
    await writeStore(phone, { AantalUitgespeeld: count });
    // The game reads the file again as another tab has written it.
    await phone.waitFor(
      (bad) => window.velquorStore.values.some((record) => Object.values(record).includes(bad)),
      count,
    );

    await solve(phone);
    const stored = await storeWith(phone, "AantalUitgespeeld", { value: 4 });
    assert.deepEqual(finishedIn(stored), [5, 6, 7, 2]);
    await phone.close();
  });
}

test("a bad entry or a damaged record loses nothing else, and a solve writes only the records it changes", async () => {
  const phone = await engine.newPhone();
  await fillStore(phone, server.url, { Spelkeus: 2, ...finished([5, 6]) });
  await openGame(phone, server.url);
  const records = await storedRecords(phone);
  records["UitgespeeldeSpellen#0"].UitgespeeldeSpellen7 = "x";
  records["UitgespeeldeSpellen#0"].Spelkeus = 9;  // in another key's record
  const damaged = { "Bord#0_#0": "nonsense", "Onbekend#0": [1, 2] };
  await writeStore(phone, { ...records, ...damaged }, { records: true });
  await phone.waitFor(() => window.velquorStore.values.includes("nonsense"));
  const before = await storedSettings(phone);
  await phone.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.recordsPut = [];
    IDBObjectStore.prototype.put = function (record, name) {
      window.recordsPut.push(name);
      return put.call(this, record, name);
    };
  });

  await solve(phone);
  await storeWith(phone, "AantalUitgespeeld", { value: 3 });
  const after = await storedRecords(phone);
  assert.deepEqual(after["UitgespeeldeSpellen#0"], {
    UitgespeeldeSpellen0: 5,
    UitgespeeldeSpellen1: 6,
    UitgespeeldeSpellen2: 2,
    UitgespeeldeSpellen7: "x",
    Spelkeus: 9,
  });
  assert.equal(after.Spelkeus.Spelkeus, 2);
  assert.deepEqual(after["Onbekend#0"], damaged["Onbekend#0"]);
  // The solved board, in place of the record that held nothing readable.
  assert.deepEqual(Object.keys(after["Bord#0_#0"]).sort(), ["Bord2_0", "Bord2_1", "Bord2_2", "Bord2_3"]);
  const changed = (name) =>
    Object.entries(after[name]).some(([key, value]) => before[key] !== value);
  const put = await phone.evaluate(() => window.recordsPut);
  assert.ok(put.length > 0);
  assert.deepEqual(put.filter((name) => !changed(name)), []);
  await phone.close();
});

// Ways a storage fills: every put refused as a full storage refuses it, and,
// where the browser's storage can be made small, the site's quota reached, so
// that the browser aborts the commit's transaction itself.
const fullStorages = {
  "a put refused": {
    fill: (phone) => phone.evaluate(fillStorage),
    makeRoom: (phone) => phone.evaluate(() => window.roomInStorage()),
  },
  "the quota reached": {
    skip: !engine.can.storageLimit && "only Firefox's storage limit is set from here",
    storageLimitKB: 4096,
    async fill(phone) {
      // The offline cache filled first: it shares the quota.
      await phone.waitFor(() => navigator.serviceWorker.controller !== null);
      await phone.evaluate(fillQuota);
    },
    makeRoom: (phone) => phone.evaluate(() => window.roomInQuota()),
  },
};

for (const [how, { skip, storageLimitKB, fill, makeRoom }] of Object.entries(fullStorages)) {
  test(`a full storage (${how}) tells the player in the game's language and saves the solve once there is room`, { skip }, async () => {
    const phone = await engine.newPhone({ locale: "nl-NL", storageLimitKB });
    await fillStore(phone, server.url, { Spelkeus: 2 });
    await openGame(phone, server.url);
    await fill(phone);
    await solve(phone);
    await phone.waitFor(() => document.getElementById("store-notice")?.hidden === false);
    assert.equal(
      await storeNotice(phone),
      "Je voortgang is nog niet bewaard: de opslag van de browser is vol. Velquor blijft het proberen.",
    );
    assert.equal((await storedSettings(phone)).AantalUitgespeeld, undefined);

    await makeRoom(phone);
    const stored = await storeWith(phone, "AantalUitgespeeld", { timeout: 5000 });
    assert.deepEqual(finishedIn(stored), [2]);
    await phone.waitFor(() => document.getElementById("store-notice").hidden);
    await phone.close();
  });
}

// Ways the game's connection to its store closes under it: another page of
// the site deletes the database (the game is asked to close it), and, where
// DevTools can, the site's data cleared (the browser closes it).
const closings = {
  "the database deleted by another page": {
    close: (phone) =>
      phone.evaluate(
        () =>
          new Promise((resolve, reject) => {
            const deleting = indexedDB.deleteDatabase("velquor");
            deleting.onsuccess = resolve;
            deleting.onerror = () => reject(deleting.error);
            deleting.onblocked = () => reject(new Error("the game kept its connection open"));
          }),
      ),
  },
  "the site's data cleared": {
    skip: !engine.can.devtools && "only DevTools clears a site's data under a running page",
    close: (phone) =>
      phone.devtools("Storage.clearDataForOrigin", { origin: new URL(server.url).origin, storageTypes: "indexeddb" }),
  },
};

for (const [how, { skip, close }] of Object.entries(closings)) {
  test(`the store closed under the game (${how}) gets the tab's whole progress back, with no full-storage line`, { skip }, async () => {
    const phone = await engine.newPhone();
    const earlier = { Spelkeus: 2, ...finished([5, 6, 7]) };
    await fillStore(phone, server.url, earlier);
    await openGame(phone, server.url);
    await close(phone);
    // Written back at once, before anything else is saved.
    const back = await storeWith(phone, "AantalUitgespeeld", { value: 3, timeout: 5000 });
    assert.deepEqual(finishedIn(back), [5, 6, 7]);
    assert.equal(back.Spelkeus, 2);

    await solve(phone);
    const stored = await storeWith(phone, "AantalUitgespeeld", { value: 4, timeout: 5000 });
    assert.deepEqual(finishedIn(stored), [5, 6, 7, 2]);
    assert.equal(await storeNotice(phone), null);
    await phone.close();
  });
}

test(
  "two tabs whose solving taps come 0 to 8 ms apart keep both solves",
  { skip: engineUnderTest === "webkit" && "the WebKit phone drives one window of WebKitWebDriver's session" },
  async () => {
    const game = await twoTabs(engine, server.url);
    const expected = [];
    for (const apart of [0, 8]) {
      expected.push(...game.puzzles);
      const kept = await raceRound(game, apart, expected.length);
      assert.deepEqual(new Set(kept), new Set(expected), `taps ${apart} ms apart`);
    }
    await game.tabs[0].close();
  },
);

test(
  "a solve is kept when the browser is killed a second after it",
  { skip: !engine.can.kill && "each WebKitWebDriver session starts afresh: no profile of its MiniBrowser outlives it" },
  async () => {
    const { kept } = await solveAndKill(engine, server.url, { afterMs: 1000 });
    assert.deepEqual(kept, [2]);
  },
);
