// How fast the play scene runs on the headless backend: one frame with a
// finger on the cube (input, updates, routines, picking), one press end with
// the full solution check, and a reload of "Spel1".
#include <benchmark/benchmark.h>

#include "app/driver/headless_game.h"
#include "scene/spel1.h"
#include "tests/support/expected_play.h"

namespace {

using velquor::driver::HeadlessGame;

void BM_PlaySceneFrame(benchmark::State& state) {
  HeadlessGame game;
  game.startPuzzle(1);
  game.finishReveal();
  const velquor::platform::Vec2 at = game.engine().project(game.cube(6).position());
  bool down = false;
  for (auto _ : state) {
    // A finger goes down on a cube and lifts 20 pixels away: a drag that
    // turns the cube and is picked, without changing a colour.
    if (down)
      game.engine().events().touchUp(0, at + velquor::platform::Vec2(20, 0));
    else
      game.engine().events().touchDown(0, at);
    down = !down;
    game.clock().frame();
  }
}
BENCHMARK(BM_PlaySceneFrame)->Unit(benchmark::kMicrosecond);

void BM_PressEndWithSolutionCheck(benchmark::State& state) {
  HeadlessGame game;
  game.startPuzzle(1);
  game.finishReveal();
  // All 56 cubes coloured as the solution has them but one, so that every
  // line is read in full and the board stays unsolved.
  velquor::Klikkleur::Board& board = *velquor::Klikkleur::kubusGetal;
  board = velquor::testing::solutionOf(game.givens());
  const int free = game.givens()[1] == 0 ? 1 : 2;
  board[free] = board[free] % 4 + 1;
  velquor::Klikkleur& klik = game.klikkleur(free);
  klik.xb = 1000;  // far from the press end: a drag, so no colour changes
  for (auto _ : state) {
    klik.pressEnd();
    benchmark::DoNotOptimize(klik.totVergelijkingen);
  }
  if (game.dances() != 0) state.SkipWithError("the board was found solved");
}
BENCHMARK(BM_PressEndWithSolutionCheck)->Unit(benchmark::kNanosecond);

void BM_ReloadSpel1(benchmark::State& state) {
  HeadlessGame game;
  game.startPuzzle(1);
  for (auto _ : state) {
    game.engine().loadScene(velquor::kSpel1);
    game.clock().frame();
  }
}
BENCHMARK(BM_ReloadSpel1)->Unit(benchmark::kMicrosecond);

}  // namespace
