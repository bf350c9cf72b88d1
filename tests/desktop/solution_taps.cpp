// Prints how a puzzle is solved from a blank board, one "CUBE COLOUR" line a
// grey cube (the colour is also how many taps it takes), for the end-to-end
// tests that play a puzzle in the window.
#include <cstdio>
#include <cstdlib>

#include "app/driver/headless_game.h"
#include "tests/support/expected_play.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: solution_taps PUZZLE\n", stderr);
    return 2;
  }
  velquor::driver::HeadlessGame game;
  game.startPuzzle(std::atoi(argv[1]));
  game.finishReveal();
  const velquor::Basisspel::Givens givens = game.givens();
  const velquor::Klikkleur::Board solution = velquor::testing::solutionOf(givens);
  for (int cube = 1; cube <= velquor::kCubeCount; ++cube)
    if (givens[cube] == 0) std::printf("%d %d\n", cube, solution[cube]);
}
