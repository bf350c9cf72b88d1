// Kept boards at their largest: 1000 puzzles each coloured in whole. The
// end-of-frame write of a tap (the store file the desktop uses, and memory as
// the headless runner has it), the set-up of a puzzle with a kept board
// against one without, and the size of the store file.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/driver/headless_game.h"
#include "app/velquor_game.h"
#include "bench/store_on_disk.h"
#include "board/catalogue.h"
#include "engine/settings_store.h"
#include "engine/sqlite_store_file.h"
#include "progress/kept_boards.h"
#include "progress/progress_keys.h"
#include "scene/spel1.h"

namespace {

namespace fs = std::filesystem;
using velquor::driver::HeadlessGame;
namespace keys = velquor::keys;

velquor::CubeColours givensOf(int puzzle) {
  velquor::CubeColours givens{};
  const auto record = velquor::catalogueRecord(puzzle);
  for (std::size_t i = 0; i + 1 < record.size(); i += 2) givens[record[i]] = record[i + 1];
  return givens;
}

// Every free cube of every puzzle coloured 1..4.
void keepAThousandBoards(velquor::platform::SettingsStore& store) {
  std::mt19937 random(7);
  for (int puzzle = 1; puzzle <= velquor::kPuzzleCount; ++puzzle) {
    const velquor::CubeColours givens = givensOf(puzzle);
    velquor::CubeColours colours{};
    for (int n = 1; n <= velquor::kCubeCount; ++n)
      if (givens[n] == 0) colours[n] = static_cast<int>(random() % 4) + 1;
    velquor::keepBoard(store, puzzle, givens, colours);
  }
  store.save();
}

// The first free cube of the current puzzle.
int firstFreeCube(const HeadlessGame& game) {
  for (int n = 1; n <= velquor::kCubeCount; ++n)
    if (game.givens()[n] == 0) return n;
  return 0;
}

// The frame in which a tap's release lands: the tap, its solution check and
// the end-of-frame write of the changed board.
void timeTapFrames(benchmark::State& state, HeadlessGame& game) {
  keepAThousandBoards(game.store());
  game.startPuzzle(500);
  game.finishReveal();
  const int cube = firstFreeCube(game);
  for (auto _ : state) {
    state.PauseTiming();
    const velquor::platform::Vec2 at = game.engine().project(game.cube(cube).position());
    game.engine().pressNextOn(game.cube(cube));
    game.engine().events().pointerDown(at);
    game.clock().frame();
    game.engine().events().pointerUp(at);
    state.ResumeTiming();
    game.clock().frame();
  }
  if (!game.store().allSaved()) state.SkipWithError("a save failed");
}

void BM_TapWriteWithAThousandKeptBoardsOnDisk(benchmark::State& state) {
  const velquor::bench::StoreOnDisk folder("tap");
  HeadlessGame game({.storePath = folder.path()});
  timeTapFrames(state, game);
}
BENCHMARK(BM_TapWriteWithAThousandKeptBoardsOnDisk)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TapWriteWithAThousandKeptBoardsInMemory(benchmark::State& state) {
  HeadlessGame game;
  timeTapFrames(state, game);
}
BENCHMARK(BM_TapWriteWithAThousandKeptBoardsInMemory)->Unit(benchmark::kMillisecond)->Iterations(300);

// Microseconds of one reload of "Spel1" on puzzle `puzzle`, the mean of `runs`.
double reloadMicroseconds(HeadlessGame& game, int puzzle, int runs) {
  game.store().write(keys::kSpelkeus, puzzle);
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) {
    game.engine().loadScene(velquor::kSpel1);
    game.clock().frame();
  }
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count() / runs;
}

// The set-up of a puzzle whose board is kept, and how much longer it takes
// than the set-up of one never coloured.
void BM_SetUpWithAKeptBoard(benchmark::State& state) {
  HeadlessGame game;
  keepAThousandBoards(game.store());
  game.startPuzzle(500);
  constexpr int kRuns = 200;
  double kept = 0, blank = 0;
  for (auto _ : state) {
    kept += reloadMicroseconds(game, 500, kRuns);
    state.PauseTiming();
    for (int v = 0; v < velquor::kKeptValues; ++v) game.store().write(keys::bord(501, v), 0);
    blank += reloadMicroseconds(game, 501, kRuns);
    state.ResumeTiming();
  }
  const auto rounds = static_cast<double>(state.iterations());
  state.counters["more_than_without_us"] = (kept - blank) / rounds;
}
BENCHMARK(BM_SetUpWithAKeptBoard)->Unit(benchmark::kMillisecond)->Iterations(5);

// The store file with 1000 kept boards, closed (its log folded in). The web
// store's size is bench/web_kept_boards.mjs's.
void BM_StoreSizeWithAThousandKeptBoards(benchmark::State& state) {
  for (auto _ : state) {
    const velquor::bench::StoreOnDisk folder("size");
    {
      velquor::engine::SettingsStore store(velquor::engine::openSqliteStore(folder.path(), {}).file, {},
                                           velquor::mergeProgress);
      store.write(keys::kSpelkeus, 500);
      keepAThousandBoards(store);
    }
    state.counters["sqlite_kb"] = static_cast<double>(fs::file_size(folder.path())) / 1024;
  }
}
BENCHMARK(BM_StoreSizeWithAThousandKeptBoards)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
