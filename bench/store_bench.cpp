// The store's saves where they matter: a save beside 10^6 rows the game
// never wrote (a save writes only the keys it changed), the durability write
// at the end of a frame that recorded a solve, on a store of a long-time
// player's size, and the share of frames of played puzzles that carry a write.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "app/driver/headless_game.h"
#include "app/velquor_game.h"
#include "bench/store_on_disk.h"
#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"
#include "menu/menu.h"
#include "progress/progress_keys.h"
#include "tests/support/expected_play.h"

namespace {

using velquor::engine::SettingsStore;
namespace keys = velquor::keys;

// A store file of its own on disk, opened with the game's merge.
struct StoreOnDisk : velquor::bench::StoreOnDisk {
  using velquor::bench::StoreOnDisk::StoreOnDisk;
  SettingsStore open() const {
    return SettingsStore(velquor::engine::openSqliteStore(path(), {}).file, {},
                         velquor::velquorGame().mergeSaves);
  }
};

void fillWithUnrelatedRows(const std::string& path, int rows) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db,
               "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
               "BEGIN",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO settings VALUES(?1, ?2)", -1, &insert, nullptr);
  for (int i = 0; i < rows; ++i) {
    const std::string key = "unrelated" + std::to_string(i);
    sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(insert, 2, i);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void BM_SaveBesideAMillionUnrelatedRows(benchmark::State& state) {
  const StoreOnDisk disk("million");
  fillWithUnrelatedRows(disk.path(), 1000000);
  SettingsStore store = disk.open();
  int puzzle = 0;
  for (auto _ : state) {
    store.write(keys::kSpelkeus, ++puzzle % 1000 + 1);
    store.save();
  }
  if (!store.allSaved()) state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveBesideAMillionUnrelatedRows)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_EndOfFrameDurabilityWrite(benchmark::State& state) {
  const StoreOnDisk disk("frame");
  SettingsStore store = disk.open();
  // Every level's to-play list full and 600 puzzles finished.
  for (int level = 1; level <= 4; ++level) {
    store.write(keys::speellijstG(level), keys::kMaxToPlay);
    for (int j = 0; j < keys::kMaxToPlay; ++j)
      store.write(keys::speellijstW(level, j), 250 * (level - 1) + j + 2);
  }
  int finished = 600;
  for (int i = 0; i < finished; ++i) store.write(keys::uitgespeeldeSpellen(i), i + 1);
  store.write(keys::kAantalUitgespeeld, finished);
  store.save();
  for (auto _ : state) {
    // What a frame with a solve writes: the count and one entry.
    if (finished == keys::kMaxFinished) state.SkipWithError("the list is full");
    store.write(keys::uitgespeeldeSpellen(finished), finished + 1);
    store.write(keys::kAantalUitgespeeld, ++finished);
    store.saveChanges();
  }
  if (!store.allSaved()) state.SkipWithError("a save failed");
}
BENCHMARK(BM_EndOfFrameDurabilityWrite)->Unit(benchmark::kMillisecond)->Iterations(300);

// Three puzzles played as a quick player would (a tap every quarter second),
// celebrated and left for the next: the frames whose end saved something
// though the player did nothing in them. A tap's own frames (its press and its
// release) save the board it coloured, and a new game's the puzzle picked:
// those writes are the point.
void BM_FramesWithADurabilityWrite(benchmark::State& state) {
  for (auto _ : state) {
    velquor::driver::HeadlessGame game;
    int frames = 0, withWrite = 0, withUnaskedWrite = 0;
    const auto frame = [&](bool playerActed) {
      const auto before = game.store().saved();
      game.clock().frame();
      ++frames;
      const bool wrote = game.store().saved() != before;
      withWrite += wrote;
      withUnaskedWrite += wrote && !playerActed;
    };
    game.startPuzzle(1);
    for (int puzzle = 1; puzzle <= 3; ++puzzle) {
      while (game.find<velquor::Basisspel>().runningRoutines() > 0) frame(false);
      const auto solution = velquor::testing::solutionOf(game.givens());
      for (int cube = 1; cube <= velquor::kCubeCount; ++cube) {
        for (int tap = 0; game.givens()[cube] == 0 && tap < solution[cube]; ++tap) {
          const velquor::platform::Vec2 at = game.engine().project(game.cube(cube).position());
          game.engine().pressNextOn(game.cube(cube));
          game.engine().events().pointerDown(at);
          frame(true);
          game.engine().events().pointerUp(at);
          for (int f = 0; f < 15; ++f) frame(f == 0);
        }
      }
      while (game.dances() > 0) frame(false);
      game.menu().NieuwSpel();
      frame(true);
    }
    state.counters["frames"] = frames;
    state.counters["share_percent"] = 100.0 * withWrite / frames;
    state.counters["unasked_share_percent"] = 100.0 * withUnaskedWrite / frames;
  }
}
BENCHMARK(BM_FramesWithADurabilityWrite)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
