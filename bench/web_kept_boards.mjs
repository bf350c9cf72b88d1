// The web store's size on disk with 1000 kept boards (every free cube of
// every puzzle coloured: four values a board), for bench/web_figures.mjs: the
// IndexedDB files of a browser profile whose game store holds them, measured
// once the browser has been closed and opened again (Chromium's LevelDB folds
// its log into a table then).
import { mkdtempSync, readdirSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";

import { openGame, writeStore } from "../tests/web/harness.mjs";

const goalKb = 100;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Bytes of the IndexedDB files of the site on `host` in the profile folder
// `dir`: Chromium's under IndexedDB/, Firefox's under idb/, in a folder named
// by the site's origin (each browser keeps its own databases beside them).
function indexedDbBytes(dir, host) {
  let bytes = 0;
  for (const entry of readdirSync(dir, { withFileTypes: true, recursive: true })) {
    const at = path.join(entry.parentPath ?? entry.path, entry.name);
    if (entry.isFile() && at.includes(host) && /[\\/](IndexedDB|idb)[\\/]/.test(at)) bytes += statSync(at).size;
  }
  return bytes;
}

function thousandBoards() {
  const boards = { Spelkeus: 1 };
  // Values of 13 digits in base 5 reach 5^13 - 1: as long as they come.
  for (let puzzle = 1; puzzle <= 1000; ++puzzle)
    for (let value = 0; value < 4; ++value) boards[`Bord${puzzle}_${value}`] = 1220703124 - 4 * puzzle - value;
  return boards;
}

// The row of `engine` (launchEngine's) for the site at `url`, where the
// client keeps a profile.
export async function keptBoardsRows(engine, url) {
  if (!engine.can.kill) return [];
  const profile = mkdtempSync(path.join(tmpdir(), "velquor-boards-"));
  try {
    const phone = await engine.phoneOnProfile(profile);
    await openGame(phone, url);
    await writeStore(phone, thousandBoards());
    await phone.close();
    const again = await engine.phoneOnProfile(profile);
    await openGame(again, url);
    await sleep(2000);
    await again.close();
    const kb = indexedDbBytes(profile, new URL(url).hostname) / 1024;
    return [[`${engine.name}: the store on disk with 1000 kept boards`, `${kb.toFixed(1)} KB`, `< ${goalKb} KB`,
             "IndexedDB files, reopened"]];
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
}
