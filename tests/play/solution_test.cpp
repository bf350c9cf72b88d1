// The solution check: a board is solved exactly when all 56 cubes are coloured
// and every one of the 36 lines holds four different colours; then Feest runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/driver/headless_game.h"
#include "game_end/eindespel.h"
#include "menu/menu.h"
#include "progress/progress_keys.h"
#include "tests/support/expected_play.h"

namespace velquor::testing {
namespace {

// A started puzzle with the whole cube shown, and one of its solutions.
struct Player {
  explicit Player(int puzzle, int solutionIndex = 0) {
    game.startPuzzle(puzzle);
    game.finishReveal();
    solution = BoardSolver(game.givens()).solve(solutionIndex + 1).at(solutionIndex);
  }
  // Colours every free cube except `last` as the solution has it.
  void colourAllBut(int last) {
    for (int n = 1; n <= kCubeCount; ++n)
      if (n != last && game.givens()[n] == 0) game.colour(n, solution[n]);
  }
  int lastFreeCube() const {
    for (int n = kCubeCount; n >= 1; --n)
      if (game.givens()[n] == 0) return n;
    return 0;
  }
  // A free cube whose colour in the solution is at least 2, so that its first
  // tap gives a wrong colour.
  int freeCubeNotColouredOne() const {
    for (int n = kCubeCount; n >= 1; --n)
      if (game.givens()[n] == 0 && solution[n] >= 2) return n;
    return 0;
  }
  driver::HeadlessGame game;
  Klikkleur::Board solution{};
};

TEST(Solving, AWrongLastColourFailsExactlyItsLinesAndTheRightOneSolvesAtOnce) {
  Player player(1);
  driver::HeadlessGame& game = player.game;
  const int last = player.freeCubeNotColouredOne();
  ASSERT_NE(last, 0);
  player.colourAllBut(last);
  EXPECT_EQ(game.dances(), 0);  // one cube is still grey, so no check ran

  game.press(game.cube(last));  // colour 1, repeated on each of its lines
  const Klikkleur& klik = game.klikkleur(last);
  EXPECT_EQ(klik.totVergelijkingen, kLineCount - linesThrough(last));
  for (int k = 1; k <= kLineCount; ++k) {
    const auto& line = kLines[k - 1];
    const bool throughLast = std::find(line.begin(), line.end(), last) != line.end();
    EXPECT_EQ(klik.deVergelijkingen[k], throughLast ? 0 : 1) << "line " << k;
  }
  EXPECT_EQ(game.dances(), 0);

  game.colour(last, player.solution[last]);
  EXPECT_EQ(klik.totVergelijkingen, kLineCount);  // each edge line counted once
  EXPECT_EQ(klik.deVergelijkingen[0], 0);
  EXPECT_EQ(game.dances(), 1);
  EXPECT_EQ(game.store().read(keys::kAantalUitgespeeld), 1);
  EXPECT_EQ(game.store().read(keys::uitgespeeldeSpellen(0)), 1);

  game.press(game.cube(last));  // on to the next colour: unsolved again, nothing new
  EXPECT_LT(klik.totVergelijkingen, kLineCount);
  EXPECT_EQ(game.dances(), 1);
}

struct SolvedPuzzle {
  int puzzle;
  int solutionIndex;
};

class AnySolution : public ::testing::TestWithParam<SolvedPuzzle> {};

TEST_P(AnySolution, IsRecognisedAtTheTapThatCompletesIt) {
  Player player(GetParam().puzzle, GetParam().solutionIndex);
  const int last = player.lastFreeCube();
  player.colourAllBut(last);
  EXPECT_EQ(player.game.dances(), 0);
  player.game.colour(last, player.solution[last]);
  EXPECT_EQ(player.game.board(), player.solution);
  EXPECT_EQ(player.game.dances(), 1);
  EXPECT_EQ(player.game.find<Eindespel>().UitGespeeldLijst, std::vector<std::int32_t>{GetParam().puzzle});
}

// Puzzles 47, 143, 589 and 957 admit more than one colouring; either one counts.
INSTANTIATE_TEST_SUITE_P(Puzzles, AnySolution,
                         ::testing::Values(SolvedPuzzle{1, 0}, SolvedPuzzle{17, 0}, SolvedPuzzle{1000, 0},
                                           SolvedPuzzle{47, 0}, SolvedPuzzle{47, 1}, SolvedPuzzle{143, 1},
                                           SolvedPuzzle{589, 1}, SolvedPuzzle{957, 1}));

struct PressOnSolved {
  const char* what;
  bool givenCube;
  platform::Vec2 moved;
  int dancesAfter;
};

TEST(Solving, OnASolvedBoardADragOnAFreeCubeCelebratesAgainAndAGivenCubeDoesNothing) {
  const PressOnSolved cases[] = {
      {"drag on a free cube", false, {30, 0}, 2},
      {"tap on a given cube", true, {0, 0}, 1},
      {"drag on a given cube", true, {30, 0}, 1},
  };
  for (const PressOnSolved& c : cases) {
    SCOPED_TRACE(c.what);
    Player player(1);
    driver::HeadlessGame& game = player.game;
    player.colourAllBut(0);
    ASSERT_EQ(game.dances(), 1);
    const auto storedBefore = game.store().values();
    int target = 0;
    for (int n = 1; n <= kCubeCount && target == 0; ++n)
      if ((game.givens()[n] > 0) == c.givenCube) target = n;
    game.press(game.cube(target), c.moved);
    EXPECT_EQ(game.dances(), c.dancesAfter);
    EXPECT_EQ(game.board(), player.solution);
    EXPECT_EQ(game.store().values(), storedBefore);  // already recorded
  }
}

TEST(Solving, TheSolvedPuzzleEndsOnTheEndScreenAfterTheDance) {
  Player player(17);
  driver::HeadlessGame& game = player.game;
  player.colourAllBut(0);
  ASSERT_EQ(game.dances(), 1);
  // At 60 frames a second every pause of the dance lasts whole frames: 3.8 s.
  game.clock().wait(3.8);
  EXPECT_EQ(game.dances(), 0);
  EXPECT_FALSE(game.object("KubusSpel").activeSelf());
  EXPECT_TRUE(game.find<Eindespel>().Eindscherm->activeSelf());
  EXPECT_EQ(Menu::Keuze, 17);
}

}  // namespace
}  // namespace velquor::testing
